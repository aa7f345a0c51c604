// The music generator: composes a song from a seed and a file of song rules,
// pattern by pattern, and plays it row by row on slots 0..19 of the framework's
// channel table, in step with the game's speed. All of its state is game-wide.
#pragma once
#include <string>

// Tracks t: 0 drum A, 1 drum B, 2 bass, 3 lead, 4 accompaniment (channel slot t).
// Rule sections s: 0 drums, 1 chords, 2 bass, 3 melody, 4 accompaniment.
// Melodic voices k: 1 bass, 2 lead, 3 accompaniment.

// --- Tables (written only by the generator; sizes fixed for the whole run) ---
extern int QZVM_inst[50];           // sample handles: drum A 1..8, drum B 11..18, voice k at 10*(k+1)+N
extern float QZVM_Pattern[1300];    // the current pattern: track t, row r at t*70 + r
extern int QZVM_PatternUse[5];      // voice k (1..3): sample number of the current section
extern int QZVM_PatternHave[5];     // voice k (1..3): highest sample number found at load, 0 none
extern int QZVM_Mute[20];           // track t: 1 silent in the current section
extern int QZVM_MuteAhead[20];      // track t: its mute state in the next section
extern int QZVM_MuteAheadGo[20];    // track t: lead-in, 1 = last 16 rows, 2 = last 8 rows
extern std::string QZVM_Set[5000];  // rule line n (1..998) of section s at s*1000 + n
extern int QZVM_Many[5];            // section s: rule lines counted at the last song start
extern int QZVM_Stretch[5];         // section s: -1 default, 0 FALSE, 1 RANDOM, 2 RANDOM+, -2 DOUBLE

// --- Strings of the current song section ---
extern std::string QZVM_Chord;        // chord progression: one note letter per 16 rows
extern std::string QZVM_DrumloopA;    // rule string of drum A
extern std::string QZVM_DrumloopB;    // rule string of drum B
extern std::string QZVM_BassBeat;     // rule string of the bass
extern std::string QZVM_MelodyBeat;   // rule string of the lead
extern std::string QZVM_MelodyBeatB;  // rule string of the accompaniment

// --- Scalars ---
extern int QZVM_Playing;             // 1 while a song plays
extern int QZVM_SongSeed;            // the current song's seed
extern int QZVM_Tempo;               // ms per row at speed sum 1 (tempo / 2)
extern int QZVM_BeatAt;              // millisecond time the next row falls due
extern int QZVM_RowAt;               // row being played 0..63; -1 after a song start
extern int QZVM_PatternAt;           // pattern within the section, from 1; -1 after a song start
extern int QZVM_SongAt;              // pattern since the song start, from 0; -1 after a song start
extern float QZVM_StereoSeperation;  // pan magnitude of the panned tracks (0.3 once a song starts)

// --- Samples (qzvm_samples.cpp), note table and stereo (qzvm_state.cpp) ---
int QZVM_Load();                              // loads "music/*.wav" into QZVM_inst; returns 0
float QZVM_NoteVal(const std::string& note);  // playback-rate factor of a note letter, 0 for none
int QZVM_Pan(float separation);               // sets QZVM_StereoSeperation; returns 0

// --- Song start (qzvm_song.cpp) ---
int QZVM_NewSong(const std::string& name, int seed, int tempo);  // returns 0

// --- Composition (qzvm_pattern.cpp) ---
int QZVM_NextPattern();                 // builds the next 64-row pattern; returns 0
std::string QZVM_Chords(int k);         // picks a chord progression (section 1)
std::string QZVM_DrumLoop(int k);       // picks a drum loop (section 0), stretched
std::string QZVM_BassRhythm(int k);     // picks a bass line (section 2), stretched
std::string QZVM_MelodyTune(int k);     // picks a melody (section 3), stretched
std::string QZVM_AccompanyTune(int k);  // picks an accompaniment (section 4), stretched

// --- Sequencer (qzvm_play.cpp) ---
int QZVM_Play();  // the music tick, once per pass of the frame service; returns 0
int QZVM_Stop();  // stops the song and clears channel slots 0..19; returns 0
