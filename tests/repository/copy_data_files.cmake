# The layout of the data folder beside the program (cmake/CopyDataFiles.cmake)
# run on a made-up shipped set in WORK_DIR, build after build: the first
# build lays out everything; what the user then deletes or renames stays
# away, an edited file stays edited, and a file new to the shipped set
# arrives. Run with -DCOPY_SCRIPT=<the script> -DWORK_DIR=<an empty folder>.
cmake_minimum_required(VERSION 3.21)
file(REMOVE_RECURSE "${WORK_DIR}")
set(source "${WORK_DIR}/source")
set(import "${WORK_DIR}/import")
set(bin "${WORK_DIR}/bin")
set(data "${bin}/Data Files")

function(build)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" "-DSOURCE_DIR=${source}" "-DIMPORT_SOURCE_DIR=${import}" "-DTARGET_DIR=${bin}"
            -P "${COPY_SCRIPT}"
    RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(failed)
    message(FATAL_ERROR "the layout failed: ${out}")
  endif()
endfunction()

function(expect_present)
  foreach(path IN LISTS ARGN)
    if(NOT EXISTS "${bin}/${path}")
      message(FATAL_ERROR "'${path}' is missing")
    endif()
  endforeach()
endfunction()

function(expect_absent)
  foreach(path IN LISTS ARGN)
    if(EXISTS "${bin}/${path}")
      message(FATAL_ERROR "'${path}' came back")
    endif()
  endforeach()
endfunction()

function(expect_contents path text)
  file(READ "${bin}/${path}" actual)
  if(NOT actual STREQUAL text)
    message(FATAL_ERROR "'${path}' holds '${actual}', not '${text}'")
  endif()
endfunction()

file(WRITE "${source}/Read Me.txt" "shipped")
file(WRITE "${source}/Name Maker/Elves/Male.txt" "Arin")
file(WRITE "${source}/Name Maker/Elves/Female.txt" "Ilse")
file(WRITE "${source}/Name Maker/Dwarves/Male.txt" "Borin")
file(WRITE "${source}/Control Panel/Phase Tracker/Heroes.txt" "heroes")
file(WRITE "${source}/Name Maker/.gitkeep" "")
file(WRITE "${import}/Sample.txt" "sample")

# The first build lays out every shipped file and folder, .gitkeep aside.
build()
expect_present("Data Files/Read Me.txt" "Data Files/Name Maker/Elves/Male.txt" "Data Files/Name Maker/Elves/Female.txt"
               "Data Files/Name Maker/Dwarves/Male.txt" "Data Files/Control Panel/Phase Tracker/Heroes.txt"
               "Data Files/Saved Combats" "Data Files/Misc Files" "Data Files/Game Manager/Game Notes"
               "Import/Sample.txt")
expect_absent("Data Files/Name Maker/.gitkeep")

# The user edits one file, deletes a file, a folder of files and an empty
# folder, and renames a file and a folder.
file(WRITE "${data}/Read Me.txt" "mine")
file(REMOVE "${data}/Name Maker/Elves/Female.txt")
file(REMOVE_RECURSE "${data}/Name Maker/Dwarves" "${data}/Saved Combats")
file(RENAME "${data}/Control Panel/Phase Tracker/Heroes.txt" "${data}/Control Panel/Phase Tracker/My Heroes.txt")
file(RENAME "${data}/Misc Files" "${data}/My Files")
file(REMOVE "${bin}/Import/Sample.txt")

build()
expect_contents("Data Files/Read Me.txt" "mine")
expect_absent("Data Files/Name Maker/Elves/Female.txt" "Data Files/Name Maker/Dwarves" "Data Files/Saved Combats"
              "Data Files/Control Panel/Phase Tracker/Heroes.txt" "Data Files/Misc Files" "Import/Sample.txt")
expect_present("Data Files/Control Panel/Phase Tracker/My Heroes.txt" "Data Files/My Files"
               "Data Files/Name Maker/Elves/Male.txt")

# Files new to the shipped set arrive, in a folder the user kept and in one
# the user deleted; what was taken away still stays away.
file(WRITE "${source}/Name Maker/Elves/Neutral.txt" "Sel")
file(WRITE "${source}/Name Maker/Dwarves/Female.txt" "Dis")
file(WRITE "${import}/Second Sample.txt" "second")
build()
expect_present("Data Files/Name Maker/Elves/Neutral.txt" "Data Files/Name Maker/Dwarves/Female.txt"
               "Import/Second Sample.txt")
expect_absent("Data Files/Name Maker/Elves/Female.txt" "Data Files/Name Maker/Dwarves/Male.txt"
              "Data Files/Saved Combats" "Data Files/Misc Files" "Import/Sample.txt")
expect_contents("Data Files/Read Me.txt" "mine")

# A data folder deleted whole is laid out afresh.
file(REMOVE_RECURSE "${data}")
build()
expect_present("Data Files/Read Me.txt" "Data Files/Name Maker/Elves/Female.txt" "Data Files/Name Maker/Dwarves/Male.txt"
               "Data Files/Saved Combats" "Data Files/Misc Files")
expect_contents("Data Files/Read Me.txt" "shipped")
expect_absent("Import/Sample.txt")
