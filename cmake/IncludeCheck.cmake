# The layering of src/, checked whenever the build is configured: a library's sources include
# only headers of its own folders and of the libraries it links, directly or through one
# another, so that an include that runs the wrong way (the model reaching into the forms, the
# front end into the main window) stops the configuration with the file and the include named.
#
# A header of src/ is included by its path from src/, "folder/Name.h", and the check reads
# every include line however it is indented or spaced ("  #  include"). An include that names
# no folder of src/ in front, in quotes ("Form.h", found beside the including file), or that
# climbs out of a folder ("../forms/Form.h") would get past the check, so it is refused wherever
# it is written. Includes in angle brackets of anything but a folder of src/ are the system's.

# The folders of src/ under `source_dir`, into `out`.
function(trotwise_src_folders out source_dir)
    file(GLOB entries LIST_DIRECTORIES true RELATIVE ${source_dir}/src ${source_dir}/src/*)
    set(folders)
    foreach(entry IN LISTS entries)
        if(IS_DIRECTORY ${source_dir}/src/${entry})
            list(APPEND folders ${entry})
        endif()
    endforeach()
    set(${out} ${folders} PARENT_SCOPE)
endfunction()

# trotwise_check_file_includes(SOURCE_DIR dir FILES file... REFUSED folder... REFUSAL text
#                              [EXCEPT file include ...])
# Stops the configuration at the first include of FILES that is not written as
# "folder/Name.h" with a folder of src/, or that names one of the REFUSED folders. The message
# names the file (from SOURCE_DIR), the include line and, for a refused folder,
# "<REFUSAL> src/<folder>". EXCEPT lets through, by name, the pairs of a file (from SOURCE_DIR)
# and the path it includes ("src/app/Form1.cpp" "handicap/RunLineRecord.h").
function(trotwise_check_file_includes)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "SOURCE_DIR;REFUSAL" "FILES;REFUSED;EXCEPT")
    trotwise_src_folders(src_folders ${arg_SOURCE_DIR})
    set(exceptions)
    while(arg_EXCEPT)
        list(POP_FRONT arg_EXCEPT except_file except_include)
        list(APPEND exceptions "${except_file}|${except_include}")
    endwhile()
    foreach(file IN LISTS arg_FILES)
        file(RELATIVE_PATH shown ${arg_SOURCE_DIR} ${file})
        file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include")
        foreach(line IN LISTS lines)
            string(STRIP "${line}" line)
            # An include through a macro's name, or "include_next", is not ours.
            if(NOT line MATCHES "^#[ \t]*include[ \t]*([\"<])([^\">]*)")
                continue()
            endif()
            set(bracket "${CMAKE_MATCH_1}")
            set(path "${CMAKE_MATCH_2}")
            string(REGEX MATCH "^[^/]*" folder "${path}")
            set(names_src_folder FALSE)
            if(path MATCHES "/" AND folder IN_LIST src_folders)
                set(names_src_folder TRUE)
            endif()
            if(path MATCHES "(^|/)\\.\\.?(/|$)" OR (bracket STREQUAL "\"" AND NOT names_src_folder))
                message(FATAL_ERROR "${shown}: ${line}: a header of src/ is included by its path "
                                    "from src/, as \"folder/Name.h\"")
            endif()
            if(NOT names_src_folder OR NOT folder IN_LIST arg_REFUSED
               OR "${shown}|${path}" IN_LIST exceptions)
                continue()
            endif()
            message(FATAL_ERROR "${shown}: ${line}: ${arg_REFUSAL} src/${folder}")
        endforeach()
    endforeach()
endfunction()

# trotwise_check_includes(target [file...])
# Checks every file of the target's own folders (its TROTWISE_FOLDERS), and the files given,
# against the folders of the libraries it links.
function(trotwise_check_includes target)
    # The folders of the target and of every library it reaches through its links (its own
    # links, private ones included, then what each linked library passes on).
    set(pending)
    foreach(property IN ITEMS LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
        get_target_property(links ${target} ${property})
        if(links)
            list(APPEND pending ${links})
        endif()
    endforeach()
    get_target_property(own ${target} TROTWISE_FOLDERS)
    if(NOT own)
        set(own)
    endif()
    set(allowed ${own})
    set(seen ${target})
    while(pending)
        list(POP_FRONT pending current)
        if(NOT TARGET ${current} OR current IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${current})
        get_target_property(folders ${current} TROTWISE_FOLDERS)
        if(folders)
            list(APPEND allowed ${folders})
        endif()
        get_target_property(links ${current} INTERFACE_LINK_LIBRARIES)
        if(links)
            list(APPEND pending ${links})
        endif()
    endwhile()
    trotwise_src_folders(refused ${CMAKE_SOURCE_DIR})
    if(allowed)
        list(REMOVE_ITEM refused ${allowed})
    endif()
    # Its sources: every file of its own folders, and the files it is given.
    set(files ${ARGN})
    foreach(folder IN LISTS own)
        file(GLOB folder_files ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp
             ${CMAKE_SOURCE_DIR}/src/${folder}/*.h)
        list(APPEND files ${folder_files})
    endforeach()
    trotwise_check_file_includes(SOURCE_DIR ${CMAKE_SOURCE_DIR} FILES ${files}
                                 REFUSED ${refused} REFUSAL "${target} links no library of")
endfunction()

# trotwise_check_window_includes(source_dir)
# The main window's five folders are one library, since the window's procedures call one
# another across them. Within it, src/app (start-up, the race display, navigation, the viewers)
# lies under the four subsystem folders and includes none of their headers. The one exception
# is the window's construction, which makes the past-line record of the handicapping folder
# that the window owns.
function(trotwise_check_window_includes source_dir)
    file(GLOB files ${source_dir}/src/app/*.cpp ${source_dir}/src/app/*.h)
    trotwise_check_file_includes(SOURCE_DIR ${source_dir} FILES ${files}
                                 REFUSED handicap racecard results reports
                                 REFUSAL "src/app includes no header of"
                                 EXCEPT src/app/Form1.cpp handicap/RunLineRecord.h)
endfunction()
