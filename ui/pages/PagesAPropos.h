// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

class QWidget;

// Fills the about page and the translation credits page: same layout, an icon, a title, two lines, a rule,
// the e-mail and web lines, a rule and text below.
void creePagesAPropos(QWidget* TabSheetAPropos, QWidget* TabSheetTraduction);
