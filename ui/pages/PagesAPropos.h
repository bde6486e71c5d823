// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

class QWidget;

// The contents of the about page and of the translation credits page, made inside the page with their built-in
// texts: same layout, an icon, a title, two lines, a rule, the e-mail and web lines, a rule and text below.
QWidget* creePageAPropos(QWidget& page);
QWidget* creePageTraduction(QWidget& page);
