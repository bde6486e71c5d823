# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

# The warnings each compiler is asked for, written once: MSVC takes none of GCC's and Clang's options.
# PEDANTIQUE adds -Wpedantic, kept for the Qt-free libraries (Qt's own headers are not pedantic-clean).
function(ohmaton_avertissements cible)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "PEDANTIQUE" "" "")
    if(MSVC)
        target_compile_options(${cible} PRIVATE /W4)
    else()
        target_compile_options(${cible} PRIVATE -Wall -Wextra $<$<BOOL:${ARG_PEDANTIQUE}>:-Wpedantic>)
    endif()
endfunction()
