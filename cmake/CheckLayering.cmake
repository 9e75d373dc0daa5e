# Checks that every #include under ZZ_CHECK_ROOT/src keeps the layering, and prints each one that does not
# with its file, line and the rule it breaks. Exits non-zero when any include breaks a rule.
#
#   cmake -DZZ_CHECK_ROOT=<folder holding src/> -P cmake/CheckLayering.cmake
#
# The rules (docs/conventions.md explains them):
#   - a layer includes only itself and the layers below it;
#   - inside engine and level, a folder includes only itself and the folders of lower tiers; folders of one
#     tier do not include each other, and every folder must have a tier;
#   - only engine/sdl includes SDL, and only engine/sdl and app include engine/sdl;
#   - quoted includes are rooted at src/ ("engine/World.h").

cmake_minimum_required(VERSION 3.25)

if(NOT ZZ_CHECK_ROOT)
    message(FATAL_ERROR "Layering: set ZZ_CHECK_ROOT to the folder that holds src/")
endif()

# Layers from the bottom up.
set(zz_layers engine common progress services level meta scenes app)
# Folder tiers inside a layer, from the bottom up; "." is the layer's own folder and "|" joins the folders of
# one tier.
set(zz_engine_tiers . time|platform json content|store settings display camera ui input render skeleton
                    animator|audio sdl)
set(zz_level_tiers config . clients cooking boosters outcome dish)

# The readable form of an order, e.g. "engine < common < ... < app"; `layer` names the "." folder.
function(zz_order_text out layer)
    set(names "")
    foreach(tier IN LISTS ARGN)
        string(REPLACE "|" ", " tier "${tier}")
        if(tier STREQUAL ".")
            set(tier "${layer}")
        endif()
        list(APPEND names "${tier}")
    endforeach()
    string(JOIN " < " text ${names})
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The layer and the folder inside it of a path relative to src/: "engine/ui/Canvas.h" is engine and ui,
# "level/Level.h" is level and ".".
function(zz_unit_of path layer_out folder_out)
    string(REPLACE "/" ";" parts "${path}")
    list(LENGTH parts count)
    list(GET parts 0 layer)
    set(folder .)
    if(count GREATER 2)
        list(GET parts 1 folder)
    endif()
    set(${layer_out} "${layer}" PARENT_SCOPE)
    set(${folder_out} "${folder}" PARENT_SCOPE)
endfunction()

# The tier of a folder of a layer with tiers; -1 when the folder has none.
function(zz_tier_of layer folder out)
    set(index 0)
    foreach(tier IN LISTS zz_${layer}_tiers)
        string(REPLACE "|" ";" members "${tier}")
        if(folder IN_LIST members)
            set(${out} ${index} PARENT_SCOPE)
            return()
        endif()
        math(EXPR index "${index} + 1")
    endforeach()
    set(${out} -1 PARENT_SCOPE)
endfunction()

function(zz_unit_text layer folder out)
    if(folder STREQUAL ".")
        set(${out} "${layer}" PARENT_SCOPE)
    else()
        set(${out} "${layer}/${folder}" PARENT_SCOPE)
    endif()
endfunction()

# Appends to `problems` (in the caller) what is wrong with `file` including `target`; nothing when allowed.
function(zz_check_include file line target quoted)
    set(where "src/${file}:${line}: #include ${target}")
    zz_unit_of("${file}" from_layer from_folder)
    zz_unit_text(${from_layer} ${from_folder} from_unit)

    if(NOT quoted)
        if(target MATCHES "^<SDL" AND NOT from_unit STREQUAL "engine/sdl")
            list(APPEND problems "${where}: only engine/sdl includes SDL")
        endif()
        set(problems "${problems}" PARENT_SCOPE)
        return()
    endif()

    string(REGEX REPLACE "^\"(.*)\"$" "\\1" path "${target}")
    zz_unit_of("${path}" to_layer to_folder)
    zz_unit_text(${to_layer} ${to_folder} to_unit)
    list(FIND zz_layers ${from_layer} from_rank)
    list(FIND zz_layers ${to_layer} to_rank)
    zz_order_text(layer_order "" ${zz_layers})

    if(to_rank EQUAL -1)
        string(REPLACE ";" "/, " roots "${zz_layers}/")
        list(APPEND problems "${where}: includes are rooted at src/ (${roots})")
    elseif(to_rank GREATER from_rank)
        list(APPEND problems "${where} goes up: ${from_layer} may include only the layers below it (${layer_order})")
    elseif(to_unit STREQUAL "engine/sdl" AND NOT from_unit STREQUAL "engine/sdl" AND NOT from_layer STREQUAL "app")
        list(APPEND problems "${where}: only engine/sdl itself and app include the SDL backend")
    elseif(to_rank EQUAL from_rank AND DEFINED zz_${from_layer}_tiers AND NOT from_folder STREQUAL to_folder)
        zz_tier_of(${from_layer} ${from_folder} from_tier)
        zz_tier_of(${to_layer} ${to_folder} to_tier)
        zz_order_text(folder_order ${from_layer} ${zz_${from_layer}_tiers})
        if(to_tier EQUAL -1)
            list(APPEND problems
                 "${where}: ${to_unit} has no place in the ${to_layer} folder order (${folder_order})")
        elseif(from_tier GREATER -1 AND to_tier GREATER from_tier)
            list(APPEND problems
                 "${where} goes up: ${from_unit} may include only the ${from_layer} folders below it (${folder_order})")
        elseif(to_tier EQUAL from_tier)
            list(APPEND problems
                 "${where} goes sideways: ${from_unit} and ${to_unit} share a tier, so neither includes the other (${folder_order})")
        endif()
    endif()
    set(problems "${problems}" PARENT_SCOPE)
endfunction()

set(problems "")
file(GLOB_RECURSE sources RELATIVE "${ZZ_CHECK_ROOT}/src" "${ZZ_CHECK_ROOT}/src/*.h" "${ZZ_CHECK_ROOT}/src/*.cpp")
list(SORT sources)
foreach(file IN LISTS sources)
    zz_unit_of("${file}" layer folder)
    if(NOT layer IN_LIST zz_layers)
        string(REPLACE ";" "/, " roots "${zz_layers}/")
        list(APPEND problems "src/${file}: every source lives in a layer folder (${roots})")
        continue()
    endif()
    if(DEFINED zz_${layer}_tiers)
        zz_tier_of(${layer} ${folder} tier)
        if(tier EQUAL -1)
            zz_order_text(folder_order ${layer} ${zz_${layer}_tiers})
            list(APPEND problems
                 "src/${file}: ${layer}/${folder} has no place in the ${layer} folder order (${folder_order}): give it a tier in cmake/CheckLayering.cmake and docs/conventions.md")
        endif()
    endif()

    file(READ "${ZZ_CHECK_ROOT}/src/${file}" text)
    # Semicolons would split the text into a list.
    string(REPLACE ";" "," text "${text}")
    string(REGEX MATCHALL "(^|\n)[ \t]*#[ \t]*include[ \t]*(\"[^\"\n]+\"|<[^>\n]+>)" directives "${text}")
    set(searched_from 0)
    foreach(directive IN LISTS directives)
        # The line: count the line breaks before the directive, looking on from the previous one.
        string(SUBSTRING "${text}" ${searched_from} -1 rest)
        string(FIND "${rest}" "${directive}" offset)
        math(EXPR position "${searched_from} + ${offset}")
        string(SUBSTRING "${text}" 0 ${position} before)
        string(REGEX MATCHALL "\n" breaks "${before}")
        list(LENGTH breaks line)
        if(directive MATCHES "^\n")
            math(EXPR line "${line} + 2")
        else()
            math(EXPR line "${line} + 1")
        endif()
        string(LENGTH "${directive}" length)
        math(EXPR searched_from "${position} + ${length}")

        string(REGEX REPLACE "^\n?[ \t]*#[ \t]*include[ \t]*" "" target "${directive}")
        if(target MATCHES "^\"")
            zz_check_include("${file}" ${line} "${target}" TRUE)
        else()
            zz_check_include("${file}" ${line} "${target}" FALSE)
        endif()
    endforeach()
endforeach()

list(LENGTH problems count)
if(count GREATER 0)
    foreach(problem IN LISTS problems)
        message(NOTICE "${problem}")
    endforeach()
    message(FATAL_ERROR "Layering: ${count} problem(s) in ${ZZ_CHECK_ROOT}/src")
endif()
list(LENGTH sources checked)
message(STATUS "Layering: ${checked} files keep the layering")
