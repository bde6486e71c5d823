// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

// Runs the built ohmaton-cli as a user or a script does: arguments, locale and standard input in; standard output,
// standard error and exit status out.

#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

namespace {

const QStringList Francais { "LC_ALL=fr_FR.UTF-8" };
const QStringList SansLocale { "LC_ALL=C.UTF-8" };
// The English translation, installed beside the program in the build tree as in a package: every text English.
const QStringList Anglais { "LC_ALL=en_US.UTF-8" };

// The environment of the run: this machine's, with every locale variable replaced by the row's.
QProcessEnvironment environnement(const QStringList& variables)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& cle : env.keys())
        if (cle == QLatin1String("LANG") || cle == QLatin1String("LANGUAGE") || cle.startsWith(QLatin1String("LC_")))
            env.remove(cle);
    for (const QString& variable : variables)
        env.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    return env;
}

struct Resultat {
    QByteArray sortie, erreurs;
    int statut = -1;
};

Resultat lance(const QStringList& arguments, const QStringList& variables, const QByteArray& entree = {})
{
    QProcess processus;
    processus.setProcessEnvironment(environnement(variables));
    processus.start(QStringLiteral(OHMATON_CLI), arguments);
    if (!processus.waitForStarted())
        return {};
    processus.write(entree);
    processus.closeWriteChannel();
    if (!processus.waitForFinished(30000) || processus.exitStatus() != QProcess::NormalExit)
        return {};
    return { processus.readAllStandardOutput(), processus.readAllStandardError(), processus.exitCode() };
}

} // namespace
