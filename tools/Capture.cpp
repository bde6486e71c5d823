// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

// Renders the main window to a PNG, without a display, after a few user actions named on the command line:
//
//     ohmaton-capture OUT.png [--lang=FILE] [ACTION ...]
//
// Each ACTION names a control by its objectName and is applied in order:
//     TabSheetAide          a page of PageControl1: shows it
//     RadioGroupNbAnneaux5  a button: clicks it
//     ComboBoxChiffre1=4    a band list: picks its entry 4, as a user would
//     ComboBoxMultipl       a band list: opens it (the open list is drawn over the window)
//     EditMarquage=01C      a text field: types the text into it
//
// The window is in its built-in French, or translated by the lang.omt named with --lang. The offscreen platform is used
// unless QT_QPA_PLATFORM asks for another.

#include "Application.h"
#include "Unit1.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTabWidget>
#include <cstdio>

namespace {

void laisseAfficher(int millisecondes)
{
    QElapsedTimer chrono;
    chrono.start();
    while (chrono.elapsed() < millisecondes)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

bool applique(TForm1& fenetre, const QString& action)
{
    const QString nom = action.section(QLatin1Char('='), 0, 0);
    auto* controle = fenetre.findChild<QWidget*>(nom);
    auto* pages = fenetre.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    if (!controle || !pages)
        return false;
    if (auto* liste = qobject_cast<QComboBox*>(controle)) {
        if (!action.contains(QLatin1Char('='))) {
            liste->setFocus();
            liste->showPopup();
            return true;
        }
        bool nombre = false;
        const int indice = action.section(QLatin1Char('='), 1).toInt(&nombre);
        if (!nombre || indice < 0 || indice >= liste->count())
            return false;
        liste->setCurrentIndex(indice);
        return true;
    }
    if (auto* champ = qobject_cast<QLineEdit*>(controle)) {
        champ->setFocus();
        champ->setText(action.section(QLatin1Char('='), 1));
        return true;
    }
    if (auto* bouton = qobject_cast<QAbstractButton*>(controle)) {
        bouton->click();
        return true;
    }
    if (pages->indexOf(controle) >= 0) {
        pages->setCurrentWidget(controle);
        return true;
    }
    return false;
}

// The window with every open pop-up (a band list's drop-down) drawn over it where it stands on the screen.
QImage capture(TForm1& fenetre)
{
    QImage image = fenetre.grab().toImage();
    QPainter peintre(&image);
    const QPoint origine = fenetre.mapToGlobal(QPoint(0, 0));
    for (QWidget* surface : QApplication::topLevelWidgets())
        if (surface != &fenetre && surface->isVisible() && surface->windowType() == Qt::Popup)
            peintre.drawPixmap(surface->mapToGlobal(QPoint(0, 0)) - origine, surface->grab());
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty() || !arguments.first().endsWith(QLatin1String(".png"))) {
        std::fputs("usage: ohmaton-capture OUT.png [--lang=FILE] [ACTION ...]\n", stderr);
        return 2;
    }
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // A translation file, if named first, as the program would find it beside itself.
    QStringList actions = arguments.mid(1);
    QString traduction = QStringLiteral("/nonexistent/lang.omt");
    if (!actions.isEmpty() && actions.first().startsWith(QLatin1String("--lang=")))
        traduction = actions.takeFirst().section(QLatin1Char('='), 1);
    TForm1 fenetre(traduction);
    fenetre.show();
    laisseAfficher(100);
    for (const QString& action : actions) {
        if (!applique(fenetre, action)) {
            std::fprintf(stderr, "ohmaton-capture: no control to apply '%s' to\n", qPrintable(action));
            return 2;
        }
        laisseAfficher(300);
    }
    if (!capture(fenetre).save(arguments.first())) {
        std::fprintf(stderr, "ohmaton-capture: cannot write %s\n", qPrintable(arguments.first()));
        return 1;
    }
    return 0;
}
