// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include "Application.h"

#include <QTest>

#include <memory>

// Runs one Qt Test class per executable on the offscreen platform unless a display was asked for.
template <typename Test>
int lanceTest(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}
