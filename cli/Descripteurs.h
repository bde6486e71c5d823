// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#pragma once

// The few file-descriptor calls the command-line tool makes, on POSIX systems and on Windows (whose C runtime
// names them with an underscore and has no O_CLOEXEC), and the text of their errors: the rest of the tool
// includes no system header.

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace ohmaton {

inline constexpr int EntreeStandard = 0;

// A file opened for reading, not passed on to child processes; -1 and errno set when it cannot be.
inline int ouvreEnLecture(const char* chemin)
{
#ifdef _WIN32
    return ::_open(chemin, _O_RDONLY | _O_BINARY | _O_NOINHERIT);
#else
    return ::open(chemin, O_RDONLY | O_CLOEXEC);
#endif
}

// Up to taille bytes; 0 at the end, -1 on an error (an interrupted read is retried).
inline long litDescripteur(int descripteur, char* tampon, std::size_t taille)
{
#ifdef _WIN32
    return ::_read(descripteur, tampon, static_cast<unsigned>(taille));
#else
    long lus;
    do
        lus = static_cast<long>(::read(descripteur, tampon, taille));
    while (lus < 0 && errno == EINTR);
    return lus;
#endif
}

inline void fermeDescripteur(int descripteur)
{
#ifdef _WIN32
    ::_close(descripteur);
#else
    ::close(descripteur);
#endif
}

// Whether someone types on it.
inline bool estTerminal(int descripteur)
{
#ifdef _WIN32
    return ::_isatty(descripteur) != 0;
#else
    return ::isatty(descripteur) != 0;
#endif
}

// What the system says of the last call above that failed (errno), in the language of the locale's messages.
inline std::string derniereErreurSysteme()
{
#ifdef _WIN32
    // MSVC flags strerror as unsafe, its static buffer shared by threads: strerror_s writes into ours.
    char texte[256];
    return strerror_s(texte, sizeof texte, errno) == 0 ? texte : "unknown error";
#else
    return std::strerror(errno);
#endif
}

} // namespace ohmaton
