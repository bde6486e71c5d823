// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include <QString>
#include <QStringList>

#include <filesystem>

namespace ohmaton {

// The language folders a locale name asks for, most precise first, as gettext tries them: "ll_CC.codeset@mod"
// gives ll_CC@mod, ll@mod, ll_CC, ll (a translation file names its own encoding, so the codeset is dropped).
// None for the C and POSIX locales, nor for a text that is no locale name: it never becomes part of a path.
QStringList languesDuLocale(const QString& locale);

// The locale of the user's messages, as gettext picks it: the first of LC_ALL, LC_MESSAGES and LANG that is set
// and not empty.
QString localeDesMessages();

// The language folders the user asks for, in order, as gettext reads them: LANGUAGE's list ("pt_BR:pt:en") when it
// is set and the locale of the messages is not C (gettext ignores it there, so that the C locale's output stays
// untranslated), else the locale's own. Each entry gives its folders as languesDuLocale does. French is the
// built-in language: the list ends after its folders, since a language the user ranks below French is not wanted.
QStringList languesDemandees();

// The translation files the program looks for, in order of preference:
//   lang.omt beside the executable (a portable copy, carried with its translation),
//   lang.omt in the user's configuration folder ($XDG_CONFIG_HOME/ohmaton, or ~/.config/ohmaton),
//   the translation shipped for each language the user asks for (languesDemandees), in turn,
//   share/ohmaton/translations/<language>/lang.omt relative to the executable's folder (so a build tree works as
//   an installed copy does).
QStringList emplacementsTraduction(const QString& dossierProgramme);

// The first of those that is a file; empty when none is, and the built-in French texts stay.
QString trouveTraduction(const QString& dossierProgramme);

// A path as the translation reader opens it. Windows gets it in UTF-16, so that a folder named outside the ANSI
// code page is still found; elsewhere the file system's own 8-bit encoding.
std::filesystem::path cheminNatif(const QString& chemin);

} // namespace ohmaton
