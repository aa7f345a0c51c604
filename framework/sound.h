// Sound effects on the ring of channel slots 20..255, the title music on its
// own channel, and badge awards. Volumes come from Options 11 (master),
// 12 (sound) and 13 (music), percent.
#pragma once

namespace fw {

// Effect n (1..200) at rate x (gamespeed + 0.3), volume factor vol and pan;
// nothing while the sound volume is 0 or the effect is not loaded.
int PlaySFX(int n, float rate = 1.0f, float vol = 1.0f, float pan = 0.0f);
int PlayMusic(int sound);   // stops the previous music; nothing while the music volume is 0
// Badge n (1..16): its bit in Mybadges, a comment, and the badge sound on
// the effect ring even at sound volume 0. Nothing in this game calls it.
int GiveBadge(int n);

// A settings volume as applied: clamped to 0..100.
int VolumeSetting(int slot);

}  // namespace fw
