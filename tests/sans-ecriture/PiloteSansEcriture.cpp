// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

// The program as a user runs it, driven without a human for the no-write test: the window starts exactly as
// app/main.cpp starts it, with the translation file beside the executable, then QTest types a value into the search
// field, presses Enter and clicks the quit button. The shipped program itself takes no such automation.
// Exit status 0 only when the value and the translation showed as expected and the window closed.
#include "Application.h"
#include "Unit1.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    Application application(argc, argv);
    TForm1 Form1(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("lang.omt")));
    Form1.show();

    bool vu = false;
    QTimer::singleShot(0, &Form1, [&] {
        auto* edit = Form1.findChild<QLineEdit*>(QStringLiteral("Edit1"));
        auto* quitter = Form1.findChild<QPushButton*>(QStringLiteral("BoutonQuitter"));
        auto* valeur = Form1.findChild<QLabel*>(QStringLiteral("LabelValeur"));
        QTest::keyClicks(edit, QStringLiteral("4,7k"));
        QTest::keyClick(edit, Qt::Key_Return);
        const QString attendue = QStringLiteral("4") + QLocale().decimalPoint() + QStringLiteral("7 K");
        vu = valeur->text() == attendue && quitter->text() == QStringLiteral("&Quit");
        if (!vu)
            std::fprintf(stderr, "expected the value '%s' and the English quit button, saw '%s' and '%s'\n",
                qPrintable(attendue), qPrintable(valeur->text()), qPrintable(quitter->text()));
        QTest::mouseClick(quitter, Qt::LeftButton);
    });
    const int code = application.exec();
    return vu ? code : 1;
}
