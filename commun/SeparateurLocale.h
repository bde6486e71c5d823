// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#pragma once

#include <QLocale>

// The decimal separator of typed and shown values for a locale: its own when it is one plain (ASCII) character,
// else a point. The engine works in one byte, and the window and the command-line tool must agree.
char separateurDecimal(const QLocale& locale);
