// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include <cstddef>
#include <string_view>

namespace ohmaton {

// The length of the UTF-8 character that starts the text, or 0 when its first byte starts none: a stray
// continuation byte, an overlong form, a surrogate, a code beyond U+10FFFF or a character cut short.
size_t longueurUtf8(std::string_view texte);

// The code of one valid UTF-8 character.
char32_t pointCode(std::string_view caractere);

// Whether a message can show the character as it is: not a control character nor one that shows nothing.
bool estVisible(char32_t c);

} // namespace ohmaton
