// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "Application.h"
#include "EmplacementTraduction.h"
#include "Unit1.h"

// Application comes first because applicationDirPath(), which locates the window's translation,
// needs it; the event loop's result becomes the exit status.
int main(int argc, char** argv)
{
    Application application(argc, argv);
    TForm1 Form1(ohmaton::trouveTraduction(QCoreApplication::applicationDirPath()));
    Form1.show();
    return application.exec();
}
