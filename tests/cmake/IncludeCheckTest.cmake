# The include check of the configuration, run on a small project written for one case:
#   cmake -DCASE=<case> -DWORK=<folder> -P IncludeCheckTest.cmake
# The project has the layers of the program in small (vb under forms and model, the main
# window's folders app and handicap over them) and a few sources that include as the real ones
# do; each case adds one file. Configuring it must stop with the file and the include named,
# and why, or, for a passing case, succeed.

cmake_minimum_required(VERSION 3.25)

if(NOT CASE OR NOT WORK)
    message(FATAL_ERROR "give -DCASE=<case> and -DWORK=<folder>")
endif()

# The cases: the file added (from the project's root), its text and what the check says.
# An empty message means that the configuration passes.
set(message "")
if(CASE STREQUAL "TodaysLayoutPasses")
    set(file src/handicap/Sheets.cpp)
    set(text [=[
#include "handicap/RunLineRecord.h"

#include <sys/stat.h>
#include <vector>

#include "app/Form1.h"
#include "forms/Form.h"
#include "model/Paths.h"
#include "vb/Text.h"
#define TABLES "model/Paths.h"
#include TABLES
]=])
elseif(CASE STREQUAL "RelativeIncludeIsRefused")
    set(file src/model/CardName.h)
    set(text "#include \"../forms/Form.h\"\n")
    set(message [=[src/model/CardName.h: #include "../forms/Form.h": a header of src/ is included by its path from src/, as "folder/Name.h"]=])
elseif(CASE STREQUAL "IncludeBesideTheFileIsRefused")
    set(file src/model/CardName.h)
    set(text "#include \"model/Paths.h\"\n#include \"Paths.h\"\n")
    set(message [=[src/model/CardName.h: #include "Paths.h": a header of src/ is included by its path from src/, as "folder/Name.h"]=])
elseif(CASE STREQUAL "IndentedIncludeIsChecked")
    set(file src/model/CardName.h)
    set(text "#if 1\n  #  include \"forms/Form.h\"\n#endif\n")
    set(message [=[src/model/CardName.h: #  include "forms/Form.h": trotwise_model links no library of src/forms]=])
elseif(CASE STREQUAL "BracketIncludeOfSrcIsChecked")
    set(file src/model/CardName.h)
    set(text "#include <vector>\n#include <app/Form1.h>\n")
    set(message [=[src/model/CardName.h: #include <app/Form1.h>: trotwise_model links no library of src/app]=])
elseif(CASE STREQUAL "AppIncludesNoSubsystem")
    set(file src/app/Viewers.cpp)
    set(text "#include \"app/Form1.h\"\n#include \"handicap/Sheets.h\"\n")
    set(message [=[src/app/Viewers.cpp: #include "handicap/Sheets.h": src/app includes no header of src/handicap]=])
elseif(CASE STREQUAL "OnlyForm1MayIncludeTheRunLineRecord")
    set(file src/app/Form1Layout.cpp)
    set(text "#include \"handicap/RunLineRecord.h\"\n")
    set(message [=[src/app/Form1Layout.cpp: #include "handicap/RunLineRecord.h": src/app includes no header of src/handicap]=])
elseif(CASE STREQUAL "Form1MayIncludeOnlyTheRunLineRecord")
    set(file src/app/Form1.cpp)
    set(text "#include \"handicap/RunLineRecord.h\"\n#include \"handicap/Sheets.h\"\n")
    set(message [=[src/app/Form1.cpp: #include "handicap/Sheets.h": src/app includes no header of src/handicap]=])
else()
    message(FATAL_ERROR "no include-check case ${CASE}")
endif()

# The project.
set(root ${WORK}/${CASE})
file(REMOVE_RECURSE ${root})
file(WRITE ${root}/src/vb/Text.h "#include <string>\n")
file(WRITE ${root}/src/forms/Form.h "#include \"vb/Text.h\"\n")
file(WRITE ${root}/src/model/Paths.h "#include <filesystem>\n\n#include \"vb/Text.h\"\n")
file(WRITE ${root}/src/app/Form1.h "#include \"forms/Form.h\"\n#include \"model/Paths.h\"\n")
file(WRITE ${root}/src/app/Form1.cpp
     "#include \"app/Form1.h\"\n\n#include \"handicap/RunLineRecord.h\"\n")
file(WRITE ${root}/src/handicap/RunLineRecord.h "#include \"app/Form1.h\"\n")
file(WRITE ${root}/${file} "${text}")
get_filename_component(module ${CMAKE_CURRENT_LIST_DIR}/../../cmake/IncludeCheck.cmake ABSOLUTE)
file(WRITE ${root}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(IncludeCheckCase LANGUAGES NONE)
include(\"${module}\")
function(layer name folders)
    add_library(\${name} INTERFACE)
    set_target_properties(\${name} PROPERTIES TROTWISE_FOLDERS \"\${folders}\")
    target_link_libraries(\${name} INTERFACE \${ARGN})
endfunction()
layer(trotwise_vb vb)
layer(trotwise_forms forms trotwise_vb)
layer(trotwise_model model trotwise_vb)
layer(trotwise_window \"app;handicap\" trotwise_model trotwise_forms)
foreach(target IN ITEMS trotwise_vb trotwise_forms trotwise_model trotwise_window)
    trotwise_check_includes(\${target})
endforeach()
trotwise_check_window_includes(\${CMAKE_SOURCE_DIR})
")

execute_process(COMMAND ${CMAKE_COMMAND} -S ${root} -B ${root}/build
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
# The message is wrapped to the terminal's width: compare it with its blanks run together.
string(REGEX REPLACE "[ \t\r\n]+" " " said "${errors}")
string(REGEX REPLACE "[ \t\r\n]+" " " expected "${message}")
if(message STREQUAL "")
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "the check stopped a project it should pass:\n${errors}")
    endif()
else()
    if(result EQUAL 0)
        message(FATAL_ERROR "the check passed a project it should stop with:\n${message}")
    endif()
    string(FIND "${said}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the check stopped without saying\n${message}\nIt said:\n${errors}")
    endif()
endif()
file(REMOVE_RECURSE ${root})
