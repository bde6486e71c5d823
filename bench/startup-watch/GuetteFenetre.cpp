// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

// Starts a program and watches it from outside, on the X server: the time from its exec to the mapping of its
// first top-level window, its resident memory once shown, and the CPU time it uses while it sits idle.
//
// The mapping is seen as the X server reports it: the watcher selects SubstructureNotify on the root window before
// the program exists, so the MapNotify of the program's window reaches it as the server maps the window; the window
// is known as the program's by its _NET_WM_PID. Polling for the window (as xdotool --sync does) would add up to a
// polling period to every figure.
//
// Once mapped, the window is given the input focus, as a window manager gives it to a new window: what a program
// does with the focus (a blinking caret) counts in its idle time, as it would on a desktop.
//
// Usage: ohmaton-guetteur [--pose MS] [--repos S] [--delai S] [--focus 0|1] -- PROGRAM [ARG...]
//   --pose MS   wait this long after the mapping before reading the memory (default 1000: the first paint is done)
//   --repos S   idle time over which the CPU time is counted (default 10)
//   --delai S   give up when no window is mapped within this time (default 30)
//   --focus 0   leave the input focus where it is (default 1: give it to the window)
// Prints one line of "name=value" pairs:
//   demarrage_ms  exec to MapNotify, in milliseconds
//   cpu_demarrage_ms  CPU time the program's threads ran up to the mapping (scheduler's run time, /proc/PID/task)
//   rss_kio       VmRSS after the pause, in KiB
//   cpu_repos_ms  CPU time (user + system, /proc/PID/stat, 10 ms ticks) used during the idle time
//   exec_repos_us the same from the scheduler's run time of every thread (/proc/PID/task/*/schedstat), in µs
//   reveils_repos context switches of every thread during the idle time: each timer or poll wakes a thread
// Exit status: 0 measured, 1 the program ended or mapped nothing in time, 2 usage or X errors.

#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <memory>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

extern char** environ;

namespace {

using Horloge = std::chrono::steady_clock;

struct Options {
    std::chrono::milliseconds pose { 1000 };
    std::chrono::seconds repos { 10 };
    std::chrono::seconds delai { 30 };
    bool focus = true;
    char** programme = nullptr;
};

[[noreturn]] void usage()
{
    std::fprintf(
        stderr, "usage: ohmaton-guetteur [--pose MS] [--repos S] [--delai S] [--focus 0|1] -- PROGRAM [ARG...]\n");
    std::exit(2);
}

Options litOptions(int argc, char** argv)
{
    Options options;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; i += 2) {
        if (i + 1 >= argc)
            usage();
        char* fin = nullptr;
        const long valeur = std::strtol(argv[i + 1], &fin, 10);
        if (*fin != '\0' || valeur < 0)
            usage();
        if (std::strcmp(argv[i], "--pose") == 0)
            options.pose = std::chrono::milliseconds(valeur);
        else if (std::strcmp(argv[i], "--repos") == 0)
            options.repos = std::chrono::seconds(valeur);
        else if (std::strcmp(argv[i], "--delai") == 0)
            options.delai = std::chrono::seconds(valeur);
        else if (std::strcmp(argv[i], "--focus") == 0)
            options.focus = valeur != 0;
        else
            usage();
    }
    if (i + 1 >= argc)
        usage();
    options.programme = argv + i + 1;
    return options;
}

std::string litFichier(const std::string& chemin)
{
    std::ifstream fichier(chemin);
    std::ostringstream contenu;
    contenu << fichier.rdbuf();
    return contenu.str();
}

// utime + stime of the whole process, in clock ticks.
long long ticksCpu(pid_t pid)
{
    const std::string stat = litFichier("/proc/" + std::to_string(pid) + "/stat");
    // The command name (field 2) is in parentheses and may hold blanks: count fields from the last ')'.
    const size_t fin = stat.rfind(')');
    if (fin == std::string::npos)
        return -1;
    std::istringstream champs(stat.substr(fin + 1));
    std::string champ;
    long long utime = 0, stime = 0;
    for (int numero = 3; champs >> champ; ++numero) {
        if (numero == 14)
            utime = std::stoll(champ);
        else if (numero == 15) {
            stime = std::stoll(champ);
            break;
        }
    }
    return utime + stime;
}

double msDeTicks(long long ticks)
{
    return 1000.0 * static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Sums over every thread of the process: the run time in nanoseconds and the context switches.
struct Activite {
    long long execNs = 0;
    long long reveils = 0;
};

Activite activite(pid_t pid)
{
    Activite total;
    const std::string taches = "/proc/" + std::to_string(pid) + "/task";
    std::unique_ptr<DIR, int (*)(DIR*)> dossier(opendir(taches.c_str()), closedir);
    if (!dossier)
        return total;
    while (const dirent* entree = readdir(dossier.get())) {
        if (entree->d_name[0] == '.')
            continue;
        const std::string tache = taches + "/" + entree->d_name;
        std::istringstream schedstat(litFichier(tache + "/schedstat"));
        long long exec = 0;
        if (schedstat >> exec)
            total.execNs += exec;
        std::istringstream status(litFichier(tache + "/status"));
        for (std::string ligne; std::getline(status, ligne);) {
            if (ligne.rfind("voluntary_ctxt_switches:", 0) == 0 || ligne.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                total.reveils += std::stoll(ligne.substr(ligne.find(':') + 1));
        }
    }
    return total;
}

long long vmRssKio(pid_t pid)
{
    std::istringstream status(litFichier("/proc/" + std::to_string(pid) + "/status"));
    for (std::string ligne; std::getline(status, ligne);) {
        if (ligne.rfind("VmRSS:", 0) == 0)
            return std::stoll(ligne.substr(6));
    }
    return -1;
}

class Ecran
{
public:
    Ecran()
        : m_connexion(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connexion)) {
            std::fprintf(stderr, "ohmaton-guetteur: cannot open the X display\n");
            std::exit(2);
        }
        m_racine = xcb_setup_roots_iterator(xcb_get_setup(m_connexion)).data->root;
        m_atomePid = atome("_NET_WM_PID");
        ecoute(m_racine);
    }
    ~Ecran() { xcb_disconnect(m_connexion); }
    Ecran(const Ecran&) = delete;
    Ecran& operator=(const Ecran&) = delete;

    // Maps and re-parentings of the children of the window reach us from now on.
    void ecoute(xcb_window_t fenetre)
    {
        const uint32_t masque = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_void_cookie_t cookie
            = xcb_change_window_attributes_checked(m_connexion, fenetre, XCB_CW_EVENT_MASK, &masque);
        // Checked, hence a round trip: the selection is in force when this returns.
        if (xcb_generic_error_t* erreur = xcb_request_check(m_connexion, cookie)) {
            std::free(erreur);
            std::fprintf(stderr, "ohmaton-guetteur: cannot watch window 0x%x\n", fenetre);
            std::exit(2);
        }
    }

    // Gives the input focus to the window attendCarte saw mapped.
    void donneFocus()
    {
        xcb_set_input_focus(m_connexion, XCB_INPUT_FOCUS_POINTER_ROOT, m_fenetre, XCB_CURRENT_TIME);
        xcb_flush(m_connexion);
    }

    // Whether attendCarte saw the process end (it is then reaped).
    bool termine() const { return m_termine; }

    std::optional<uint32_t> pidDe(xcb_window_t fenetre)
    {
        xcb_get_property_reply_t* reponse = xcb_get_property_reply(
            m_connexion, xcb_get_property(m_connexion, 0, fenetre, m_atomePid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        std::optional<uint32_t> pid;
        if (reponse && reponse->format == 32 && xcb_get_property_value_length(reponse) == 4)
            pid = *static_cast<uint32_t*>(xcb_get_property_value(reponse));
        std::free(reponse);
        return pid;
    }

    // Waits until the top-level window of the process pid is mapped, or the time limit passes or the process ends.
    // Returns the moment the MapNotify was read.
    std::optional<Horloge::time_point> attendCarte(pid_t pid, Horloge::time_point limite)
    {
        pollfd attente { xcb_get_file_descriptor(m_connexion), POLLIN, 0 };
        while (Horloge::now() < limite) {
            while (xcb_generic_event_t* evenement = xcb_poll_for_event(m_connexion)) {
                const Horloge::time_point instant = Horloge::now();
                const auto carte = traite(evenement, pid);
                std::free(evenement);
                if (carte)
                    return instant;
            }
            if (xcb_connection_has_error(m_connexion))
                return std::nullopt;
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                m_termine = true;
                return std::nullopt;
            }
            // The process's end is not an X event: look at it every 50 ms.
            poll(&attente, 1, 50);
        }
        return std::nullopt;
    }

private:
    xcb_atom_t atome(const char* nom)
    {
        xcb_intern_atom_reply_t* reponse = xcb_intern_atom_reply(
            m_connexion, xcb_intern_atom(m_connexion, 0, static_cast<uint16_t>(std::strlen(nom)), nom), nullptr);
        const xcb_atom_t resultat = reponse ? reponse->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        std::free(reponse);
        return resultat;
    }

    bool estAuProcessus(xcb_window_t fenetre, pid_t pid)
    {
        const auto proprietaire = pidDe(fenetre);
        return proprietaire && *proprietaire == static_cast<uint32_t>(pid);
    }

    bool traite(xcb_generic_event_t* evenement, pid_t pid)
    {
        switch (evenement->response_type & 0x7f) {
        case XCB_MAP_NOTIFY: {
            const auto* carte = reinterpret_cast<xcb_map_notify_event_t*>(evenement);
            // Menus and tooltips are override-redirect windows: never the main window.
            if (carte->override_redirect || !estAuProcessus(carte->window, pid))
                return false;
            m_fenetre = carte->window;
            return true;
        }
        case XCB_REPARENT_NOTIFY: {
            // A window manager puts the window in a frame before mapping it: its MapNotify then goes to the frame.
            const auto* parent = reinterpret_cast<xcb_reparent_notify_event_t*>(evenement);
            if (parent->parent != m_racine && !parent->override_redirect && estAuProcessus(parent->window, pid))
                ecoute(parent->parent);
            return false;
        }
        default:
            return false;
        }
    }

    xcb_connection_t* m_connexion;
    xcb_window_t m_racine = XCB_WINDOW_NONE;
    xcb_atom_t m_atomePid = XCB_ATOM_NONE;
    xcb_window_t m_fenetre = XCB_WINDOW_NONE;
    bool m_termine = false;
};

void arrete(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int essai = 0; essai < 40; ++essai) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

double ms(Horloge::duration duree)
{
    return std::chrono::duration<double, std::milli>(duree).count();
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = litOptions(argc, argv);
    Ecran ecran;

    pid_t pid = 0;
    const Horloge::time_point depart = Horloge::now();
    if (const int erreur = posix_spawn(&pid, options.programme[0], nullptr, nullptr, options.programme, environ)) {
        std::fprintf(stderr, "ohmaton-guetteur: cannot start %s: %s\n", options.programme[0], std::strerror(erreur));
        return 2;
    }
    const auto carte = ecran.attendCarte(pid, depart + options.delai);
    if (!carte) {
        std::fprintf(stderr, "ohmaton-guetteur: %s mapped no window\n", options.programme[0]);
        if (!ecran.termine())
            arrete(pid);
        return 1;
    }
    const Activite demarrage = activite(pid);
    if (options.focus)
        ecran.donneFocus();

    std::this_thread::sleep_for(options.pose);
    const long long rss = vmRssKio(pid);

    const long long cpuAvant = ticksCpu(pid);
    const Activite avant = activite(pid);
    std::this_thread::sleep_for(options.repos);
    const long long cpuApres = ticksCpu(pid);
    const Activite apres = activite(pid);
    const bool vivant = waitpid(pid, nullptr, WNOHANG) == 0;
    if (vivant)
        arrete(pid);
    if (!vivant || rss < 0 || cpuAvant < 0 || cpuApres < 0) {
        std::fprintf(stderr, "ohmaton-guetteur: %s ended while idle\n", options.programme[0]);
        return 1;
    }

    std::printf("demarrage_ms=%.2f cpu_demarrage_ms=%.2f rss_kio=%lld cpu_repos_ms=%.0f exec_repos_us=%.0f "
                "reveils_repos=%lld\n",
        ms(*carte - depart), static_cast<double>(demarrage.execNs) / 1e6, rss, msDeTicks(cpuApres - cpuAvant),
        static_cast<double>(apres.execNs - avant.execNs) / 1000.0, apres.reveils - avant.reveils);
    return 0;
}
