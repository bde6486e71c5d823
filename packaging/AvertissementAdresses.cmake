# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

# Run by CPack before it builds the package (CPACK_PRE_BUILD_SCRIPTS): one line, not a failure.
if(CPACK_OHMATON_ADRESSES_EXEMPLE)
    list(JOIN CPACK_OHMATON_ADRESSES_EXEMPLE " and " variables)
    message(NOTICE "warning: ${variables} still give the example.org placeholder: set them (cmake -D) before "
                   "publishing the package")
endif()
