# cmake -DSOURCE_DIR=... -DOUT=... -P FetchFont.cmake
# Fetches the font when it is missing and copies it to OUT; without it (no
# network, no npm) only warns, so the rest of the build goes on.
cmake_minimum_required(VERSION 3.25)
set(fetched ${SOURCE_DIR}/third_party/fonts/Baloo-Regular.ttf)
execute_process(COMMAND bash ${SOURCE_DIR}/scripts/fetch-font.sh RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT EXISTS ${fetched})
  message(WARNING "The font could not be fetched: Orlimen.data is built without Baloo-Regular.ttf "
                  "and the game will not start with it. Run scripts/fetch-font.sh.")
  file(REMOVE ${OUT})
  return()
endif()
# Not every generator makes the folders of a rule's outputs (Ninja does,
# Unix Makefiles do not): the rule makes its own.
get_filename_component(out_dir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${out_dir})
file(COPY_FILE ${fetched} ${OUT} ONLY_IF_DIFFERENT)
