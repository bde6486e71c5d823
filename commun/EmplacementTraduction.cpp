// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "EmplacementTraduction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace ohmaton {

namespace {

const QString NomFichier = QStringLiteral("lang.omt");

} // namespace

QStringList languesDuLocale(const QString& locale)
{
    // language[_territory][.codeset][@modifier]; letters and digits only in the parts that name a folder.
    static const QRegularExpression nomLocale(
        QStringLiteral("^([A-Za-z]{2,8})(_[A-Za-z0-9]{2,3})?(\\.[A-Za-z0-9_-]+)?(@[A-Za-z0-9_-]+)?$"));
    const QRegularExpressionMatch m = nomLocale.match(locale);
    if (!m.hasMatch() || m.captured(1) == QLatin1String("C") || m.captured(1) == QLatin1String("POSIX"))
        return {};
    const QString langue = m.captured(1), territoire = m.captured(2), variante = m.captured(4);
    QStringList langues;
    if (!variante.isEmpty()) {
        if (!territoire.isEmpty())
            langues << langue + territoire + variante;
        langues << langue + variante;
    }
    if (!territoire.isEmpty())
        langues << langue + territoire;
    langues << langue;
    return langues;
}

QString localeDesMessages()
{
    for (const char* variable : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        const QString valeur = qEnvironmentVariable(variable);
        if (!valeur.isEmpty())
            return valeur;
    }
    return {};
}

QStringList emplacementsTraduction(const QString& dossierProgramme)
{
    const QDir programme(dossierProgramme);
    QStringList emplacements { programme.filePath(NomFichier) };
    const QString configuration = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!configuration.isEmpty())
        emplacements << QDir(configuration).filePath(QStringLiteral("ohmaton/") + NomFichier);
    const QDir traductions(programme.filePath(QStringLiteral(OHMATON_TRADUCTIONS_RELATIF)));
    for (const QString& langue : languesDuLocale(localeDesMessages()))
        emplacements << QDir::cleanPath(traductions.filePath(langue + QLatin1Char('/') + NomFichier));
    return emplacements;
}

QString trouveTraduction(const QString& dossierProgramme)
{
    for (const QString& chemin : emplacementsTraduction(dossierProgramme))
        if (QFileInfo(chemin).isFile())
            return chemin;
    return {};
}

std::filesystem::path cheminNatif(const QString& chemin)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(chemin.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(chemin).toStdString());
#endif
}

} // namespace ohmaton
