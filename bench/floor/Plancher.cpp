// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

// The floor of the start-up benchmark: the toolkit alone, a bare Qt Widgets program with one fixed window holding
// a tab widget, five combo boxes and a label, the same size as the product's window. Whatever the product costs
// beyond this program is the product's own.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget fenetre;
    fenetre.setWindowTitle(QStringLiteral("Plancher"));
    fenetre.setFixedSize(403, 338);

    auto* onglets = new QTabWidget(&fenetre);
    onglets->setGeometry(8, 8, 385, 289);
    auto* page = new QWidget;
    onglets->addTab(page, QStringLiteral("Page"));

    QStringList chiffres;
    for (int chiffre = 0; chiffre <= 9; ++chiffre)
        chiffres << QString::number(chiffre);
    for (int i = 0; i < 5; ++i) {
        auto* liste = new QComboBox(page);
        liste->setGeometry(8 + 64 * i, 40, 57, 22);
        liste->addItems(chiffres);
    }
    auto* label = new QLabel(QStringLiteral("Label"), page);
    label->move(16, 80);

    fenetre.show();
    return application.exec();
}
