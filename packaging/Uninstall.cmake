# cmake -DMANIFEST=<build>/install_manifest.txt -P Uninstall.cmake
# Removes every file and link that `cmake --install` listed in its manifest
# (under $DESTDIR when the install was made with one: the manifest lists the
# paths without it), then the game's own folders once they are empty.
# Folders shared with other programs (bin, share/applications, the icon
# theme) stay.
if(NOT DEFINED MANIFEST OR NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "No install manifest at '${MANIFEST}': nothing was installed from this build")
endif()

file(STRINGS "${MANIFEST}" installed)
set(failed)
set(parents)
foreach(listed IN LISTS installed)
  set(path "$ENV{DESTDIR}${listed}")
  if(IS_SYMLINK "${path}" OR EXISTS "${path}")
    message(STATUS "Removing ${path}")
    file(REMOVE "${path}")
    if(IS_SYMLINK "${path}" OR EXISTS "${path}")
      list(APPEND failed "${path}")
    endif()
  else()
    message(STATUS "Already gone: ${path}")
  endif()
  get_filename_component(parent "${listed}" DIRECTORY)
  list(APPEND parents "${parent}")
endforeach()

# Only folders named for the game (the program folder, the documentation
# folder and its licences), deepest first.
list(REMOVE_DUPLICATES parents)
list(SORT parents ORDER DESCENDING)
foreach(dir IN LISTS parents)
  string(TOLOWER "${dir}" lower)
  while(lower MATCHES "/orlimen(/|$)" AND IS_DIRECTORY "$ENV{DESTDIR}${dir}")
    file(GLOB left "$ENV{DESTDIR}${dir}/*" "$ENV{DESTDIR}${dir}/.*")
    if(left)
      break()
    endif()
    message(STATUS "Removing folder $ENV{DESTDIR}${dir}")
    file(REMOVE_RECURSE "$ENV{DESTDIR}${dir}")
    get_filename_component(dir "${dir}" DIRECTORY)
    string(TOLOWER "${dir}" lower)
  endwhile()
endforeach()

if(failed)
  list(JOIN failed "\n  " shown)
  message(FATAL_ERROR "Could not remove:\n  ${shown}")
endif()
