# Copies the shipped data files of each kind into the fuzz targets' seed
# folders: cmake -DDATA=<build>/Files -DOUT=<build>/fuzz/seeds -P copy_seeds.cmake
set(kinds "png:*/*.png" "wav:*/*.wav" "wav:*/music/*.wav" "ogg:*/*.ogg" "truetype:*/*.ttf" "song_rules:*/music/*.ini")
foreach(kind IN LISTS kinds)
  string(REPLACE ":" ";" kind "${kind}")
  list(GET kind 0 target)
  list(GET kind 1 pattern)
  file(GLOB files "${DATA}/${pattern}")
  file(MAKE_DIRECTORY "${OUT}/${target}")
  if(files)
    file(COPY ${files} DESTINATION "${OUT}/${target}")
  endif()
endforeach()
