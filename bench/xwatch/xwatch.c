// SPDX-License-Identifier: MIT
// Starts a program under X and clocks it from outside: the map of its frame,
// the end of each burst of drawing (the last Damage event before a quiet
// gap), keys and clicks played by XTest, and its memory from /proc.
//
//   pelvaro-xwatch [--quiet MS] [--idle MS] [--maps FILE] [--times N]
//                  [--setup STEPS] [--each STEPS] -- COMMAND [ARG...]
//
// STEPS is a blank-separated list, run after the start-up figures:
//   key:CHORDS       keys such as alt+c,m; then waits for the drawing to end
//   type:TEXT        types the characters of TEXT
//   time-key:CHORDS  as key:, timed from the press of the last key
//   locate:KEY       presses KEY (space on a focused button); the first area
//                    drawn while it is down becomes the target of click
//   click            a timed click on the target, from the button's release
//   shot:FILE        the frame's picture, as a PPM file
//   sleep:MS
//   memory:NAME      rss_NAME_kib, anon_NAME_kib and so_NAME, as now
//   cpu:NAME:MS      cpu_NAME_ms: the program's CPU time over MS ms left idle
//   clipboard:PATH   runs PATH, which leaves a new owner of the clipboard
//                    behind, and waits until that owner has taken it
//   note:WORD        prints "note WORD", to tell the timed steps apart
// Prints "name value" lines: map_ms, paint_ms, rss_map_kib, anon_map_kib,
// so_map, rss_idle_kib, anon_idle_kib, so_idle, then one line per timed step.
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>
#include <X11/extensions/XTest.h>

#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { maxWindows = 64, maxLibraries = 512 };

static Display* display;

// Whether `pid` ends within `ms`, woken by its end rather than by polling.
static int exitsWithin(pid_t pid, int ms)
{
    const int fd = (int)syscall(SYS_pidfd_open, pid, 0);
    if (fd >= 0) {
        struct pollfd end = {fd, POLLIN, 0};
        poll(&end, 1, ms);
        close(fd);
    }
    return waitpid(pid, NULL, WNOHANG) != 0;
}
static int damageEvent;
static int fixesEvent;
static int clipboardTaken; // a new owner, since the last clipboard: step
static Window frame;
static Window watched[maxWindows];
static int watchedCount;
static double lastDamage = -1.0;
static double firstDamageAfterMark = -1.0;
static XRectangle firstArea;
static Window firstAreaWindow;
static double mark = -1.0;
static int quietMs = 250;
static int untimedQuietMs = 150; // longer than an access key's 100 ms press
static pid_t child;
static char* libraries[maxLibraries];
static int libraryCount;

static void fail(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    fputs("pelvaro-xwatch: ", stderr);
    vfprintf(stderr, format, args);
    fputc('\n', stderr);
    va_end(args);
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, NULL, 0);
    }
    exit(2);
}

static double now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec * 1000.0 + (double)t.tv_nsec / 1.0e6;
}

static int ignoreErrors(Display* d, XErrorEvent* e)
{
    (void)d;
    (void)e; // a window may be gone before its Damage is made
    return 0;
}

static void watch(Window window)
{
    if (watchedCount == maxWindows)
        return;
    watched[watchedCount++] = window;
    XDamageCreate(display, window, XDamageReportRawRectangles);
    XFlush(display);
}

static void handle(const XEvent* event, double at)
{
    if (event->type == CreateNotify && event->xcreatewindow.parent == DefaultRootWindow(display)) {
        watch(event->xcreatewindow.window);
    } else if (event->type == MapNotify && !frame && !event->xmap.override_redirect
               && event->xmap.event == DefaultRootWindow(display)) {
        frame = event->xmap.window;
    } else if (event->type == fixesEvent + XFixesSelectionNotify) {
        clipboardTaken = 1;
    } else if (event->type == damageEvent + XDamageNotify) {
        const XDamageNotifyEvent* damage = (const XDamageNotifyEvent*)event;
        lastDamage = at;
        if (mark >= 0.0 && firstDamageAfterMark < 0.0) {
            firstDamageAfterMark = at;
            firstArea = damage->area;
            firstAreaWindow = damage->drawable;
        }
    }
}

// Handles events until `until` (ms, monotonic) or until `done` holds.
static void pump(double until, int (*done)(void))
{
    XFlush(display);
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            handle(&event, now());
            if (done && done())
                return;
        }
        const double left = until - now();
        if (left <= 0.0)
            return;
        struct pollfd fd = {ConnectionNumber(display), POLLIN, 0};
        const int ready = poll(&fd, 1, (int)(left + 1.0));
        if (ready < 0 && errno != EINTR)
            fail("poll: %s", strerror(errno));
        int status;
        if (child > 0 && waitpid(child, &status, WNOHANG) == child) {
            child = 0;
            fail("the program ended early");
        }
    }
}

static int mapped(void) { return frame != 0; }

static int taken(void) { return clipboardTaken; }

static void runHelper(const char* path)
{
    const pid_t helper = fork();
    if (helper == 0) {
        close(ConnectionNumber(display));
        execl(path, path, (char*)NULL);
        _exit(127);
    }
    int status = 0;
    if (helper < 0 || waitpid(helper, &status, 0) != helper || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail("%s failed", path);
}

static void tooLong(int signal)
{
    (void)signal;
    if (child > 0)
        kill(child, SIGKILL);
    static const char message[] = "pelvaro-xwatch: no answer within the time limit\n";
    if (write(STDERR_FILENO, message, sizeof message - 1) < 0)
        _exit(3);
    _exit(3);
}

// Waits until nothing has been drawn for the quiet gap (at most `limit` ms);
// returns the time of the last Damage event, or -1 if there was none.
static double settleFor(int quiet, double since, double limit)
{
    const double end = since + limit;
    for (;;) {
        const double from = lastDamage > since ? lastDamage : since;
        const double wake = from + quiet;
        if (wake > end)
            fail("the drawing did not settle within %.0f ms", limit);
        pump(wake, NULL);
        const double latest = lastDamage > since ? lastDamage : since;
        if (now() - latest >= quiet)
            return lastDamage > since ? lastDamage : -1.0;
    }
}

static double settle(double since, double limit) { return settleFor(quietMs, since, limit); }

// Between the steps that are not clocked a shorter gap is enough.
static void calm(void) { settleFor(untimedQuietMs, now(), 5000.0); }

// One of the program's files in /proc, or the end of the run.
static FILE* openProc(const char* name)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/%s", (int)child, name);
    FILE* file = fopen(path, "r");
    if (!file)
        fail("cannot read %s", path);
    return file;
}

// Reads one "Name:  value kB" line of /proc/PID/status.
static long statusKib(const char* name)
{
    FILE* file = openProc("status");
    char line[256];
    long value = -1;
    const size_t length = strlen(name);
    while (fgets(line, sizeof line, file))
        if (strncmp(line, name, length) == 0 && line[length] == ':')
            value = strtol(line + length + 1, NULL, 10);
    fclose(file);
    return value;
}

static int remember(const char* library)
{
    for (int i = 0; i < libraryCount; ++i)
        if (strcmp(libraries[i], library) == 0)
            return 0;
    if (libraryCount < maxLibraries)
        libraries[libraryCount++] = strdup(library);
    return 1;
}

// The shared objects mapped now; remembers each for the maps file.
static int sharedObjects(void)
{
    FILE* file = openProc("maps");
    char line[4096];
    char* seen[maxLibraries];
    int count = 0;
    while (fgets(line, sizeof line, file)) {
        char* name = strchr(line, '/');
        if (!name)
            continue;
        name[strcspn(name, "\n")] = '\0';
        const char* so = strstr(name, ".so");
        if (!so || (so[3] != '\0' && so[3] != '.'))
            continue;
        int known = 0;
        for (int i = 0; i < count && !known; ++i)
            known = strcmp(seen[i], name) == 0;
        if (!known && count < maxLibraries) {
            seen[count++] = strdup(name);
            remember(name);
        }
    }
    fclose(file);
    for (int i = 0; i < count; ++i)
        free(seen[i]);
    return count;
}

static void memory(const char* when)
{
    printf("rss_%s_kib %ld\n", when, statusKib("VmRSS"));
    printf("anon_%s_kib %ld\n", when, statusKib("RssAnon"));
    printf("so_%s %d\n", when, sharedObjects());
}

// The CPU time the program has used, user and system, in ms.
static double cpuMs(void)
{
    FILE* file = openProc("stat");
    unsigned long user = 0, system = 0;
    // The command's name, in parentheses, may hold blanks: read after it.
    char line[4096];
    const char* after = fgets(line, sizeof line, file) ? strrchr(line, ')') : NULL;
    fclose(file);
    if (!after || sscanf(after, ") %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &user, &system) != 2)
        fail("cannot read the program's CPU time");
    return (double)(user + system) * 1000.0 / (double)sysconf(_SC_CLK_TCK);
}

static KeyCode keycode(const char* name)
{
    static const struct {
        const char* alias;
        const char* keysym;
    } aliases[] = {{"alt", "Alt_L"}, {"ctrl", "Control_L"}, {"shift", "Shift_L"}, {".", "period"},
                   {",", "comma"},   {"-", "minus"},        {"/", "slash"},       {" ", "space"}};
    for (size_t i = 0; i < sizeof aliases / sizeof aliases[0]; ++i)
        if (strcmp(name, aliases[i].alias) == 0)
            name = aliases[i].keysym;
    const KeySym sym = XStringToKeysym(name);
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(display, sym);
    if (!code)
        fail("no key for \"%s\"", name);
    return code;
}

// Plays "alt+c,m": each chord's keys pressed in order, released in reverse.
// The mark (start of the clock) is set at the press of the last key.
static void playChords(const char* chords, int timed)
{
    char* copy = strdup(chords);
    char* chordEnd;
    int lastChord;
    for (char* chord = strtok_r(copy, ",", &chordEnd); chord; chord = strtok_r(NULL, ",", &chordEnd)) {
        KeyCode codes[8];
        int count = 0;
        char* keyEnd;
        for (char* key = strtok_r(chord, "+", &keyEnd); key && count < 8; key = strtok_r(NULL, "+", &keyEnd))
            codes[count++] = keycode(key);
        lastChord = chordEnd == NULL || *chordEnd == '\0';
        for (int i = 0; i < count; ++i) {
            if (timed && lastChord && i == count - 1) {
                lastDamage = -1.0;
                firstDamageAfterMark = -1.0;
                mark = now();
            }
            XTestFakeKeyEvent(display, codes[i], True, CurrentTime);
            XFlush(display);
        }
        for (int i = count - 1; i >= 0; --i)
            XTestFakeKeyEvent(display, codes[i], False, CurrentTime);
        XFlush(display);
        if (!lastChord)
            calm(); // a menu opens before its letter is typed
    }
    free(copy);
}

static void typeText(const char* text)
{
    for (const char* c = text; *c; ++c) {
        const char key[2] = {*c, '\0'};
        const KeyCode code = keycode(key);
        XTestFakeKeyEvent(display, code, True, CurrentTime);
        XTestFakeKeyEvent(display, code, False, CurrentTime);
    }
    XFlush(display);
}

// Writes the frame's picture as a PPM file, to see what a step did.
static void shoot(const char* path)
{
    XWindowAttributes attributes;
    XGetWindowAttributes(display, frame, &attributes);
    XImage* image = XGetImage(display, frame, 0, 0, (unsigned)attributes.width, (unsigned)attributes.height, AllPlanes, ZPixmap);
    FILE* file = fopen(path, "wb");
    if (!image || !file)
        fail("cannot take the picture %s", path);
    fprintf(file, "P6\n%d %d\n255\n", image->width, image->height);
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            fputc((int)((pixel & image->red_mask) >> 16), file);
            fputc((int)((pixel & image->green_mask) >> 8), file);
            fputc((int)(pixel & image->blue_mask), file);
        }
    fclose(file);
    XDestroyImage(image);
}

static int targetX = -1;
static int targetY = -1;

static void runStep(const char* step)
{
    if (strncmp(step, "key:", 4) == 0) {
        playChords(step + 4, 0);
        calm();
    } else if (strncmp(step, "type:", 5) == 0) {
        typeText(step + 5);
        calm();
    } else if (strncmp(step, "time-key:", 9) == 0) {
        playChords(step + 9, 1);
        const double start = mark;
        const double end = settle(start, 5000.0);
        mark = -1.0;
        printf("key_ms %.3f\n", end < 0.0 ? -1.0 : end - start);
    } else if (strncmp(step, "locate:", 7) == 0) {
        // Held down until the first drawing, so that what is drawn is the
        // button going down and nothing its click brings.
        const KeyCode code = keycode(step + 7);
        lastDamage = -1.0;
        firstDamageAfterMark = -1.0;
        mark = now();
        XTestFakeKeyEvent(display, code, True, CurrentTime);
        calm();
        XTestFakeKeyEvent(display, code, False, CurrentTime);
        calm();
        mark = -1.0;
        if (firstDamageAfterMark < 0.0)
            fail("nothing was drawn on %s", step + 7);
        int x, y;
        Window ignored;
        XTranslateCoordinates(display, firstAreaWindow, DefaultRootWindow(display), firstArea.x + firstArea.width / 2,
                              firstArea.y + firstArea.height / 2, &x, &y, &ignored);
        targetX = x;
        targetY = y;
        printf("target %d,%d %dx%d\n", x, y, firstArea.width, firstArea.height);
    } else if (strcmp(step, "click") == 0) {
        if (targetX < 0)
            fail("click before locate");
        XTestFakeMotionEvent(display, -1, targetX, targetY, CurrentTime);
        calm();
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        calm();
        lastDamage = -1.0;
        const double start = now();
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        const double end = settle(start, 5000.0);
        printf("click_ms %.3f\n", end < 0.0 ? -1.0 : end - start);
    } else if (strncmp(step, "shot:", 5) == 0) {
        shoot(step + 5);
    } else if (strncmp(step, "sleep:", 6) == 0) {
        pump(now() + atof(step + 6), NULL);
    } else if (strncmp(step, "memory:", 7) == 0) {
        memory(step + 7);
    } else if (strncmp(step, "cpu:", 4) == 0) {
        const char* ms = strchr(step + 4, ':');
        if (!ms)
            fail("no time in \"%s\"", step);
        const double before = cpuMs();
        pump(now() + atof(ms + 1), NULL);
        printf("cpu_%.*s_ms %.1f\n", (int)(ms - step - 4), step + 4, cpuMs() - before);
    } else if (strncmp(step, "clipboard:", 10) == 0) {
        // Told by the server when the owner changes; the time is a bound.
        const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
        XFixesSelectSelectionInput(display, DefaultRootWindow(display), clipboard,
                                   XFixesSetSelectionOwnerNotifyMask);
        XSync(display, False);
        clipboardTaken = 0;
        runHelper(step + 10);
        pump(now() + 10000.0, taken);
        if (!clipboardTaken)
            fail("nothing took the clipboard after %s", step + 10);
        calm();
    } else if (strncmp(step, "note:", 5) == 0) {
        printf("note %s\n", step + 5);
    } else {
        fail("unknown step \"%s\"", step);
    }
    fflush(stdout);
}

static void runSteps(const char* steps)
{
    if (!steps)
        return;
    char* copy = strdup(steps);
    char* end;
    for (char* step = strtok_r(copy, " \t\n", &end); step; step = strtok_r(NULL, " \t\n", &end))
        runStep(step);
    free(copy);
}

static void usage(void)
{
    fputs("usage: pelvaro-xwatch [--quiet MS] [--idle MS] [--maps FILE] [--times N]\n"
          "                      [--setup STEPS] [--each STEPS] -- COMMAND [ARG...]\n",
          stderr);
    exit(2);
}

int main(int argc, char* argv[])
{
    int idleMs = 1000;
    int times = 1;
    const char* mapsFile = NULL;
    const char* setup = NULL;
    const char* each = NULL;
    int i = 1;
    for (; i < argc && strcmp(argv[i], "--") != 0; ++i) {
        if (i + 1 >= argc)
            usage();
        if (strcmp(argv[i], "--quiet") == 0)
            quietMs = atoi(argv[++i]);
        else if (strcmp(argv[i], "--idle") == 0)
            idleMs = atoi(argv[++i]);
        else if (strcmp(argv[i], "--maps") == 0)
            mapsFile = argv[++i];
        else if (strcmp(argv[i], "--times") == 0)
            times = atoi(argv[++i]);
        else if (strcmp(argv[i], "--setup") == 0)
            setup = argv[++i];
        else if (strcmp(argv[i], "--each") == 0)
            each = argv[++i];
        else
            usage();
    }
    if (i + 1 >= argc)
        usage();
    char** command = argv + i + 1;

    // A stuck X server or program ends the run instead of the benchmark.
    signal(SIGALRM, tooLong);
    alarm(300);
    display = XOpenDisplay(NULL);
    if (!display)
        fail("cannot open the display");
    int errorBase, major, minor;
    if (!XDamageQueryExtension(display, &damageEvent, &errorBase))
        fail("the X server has no DAMAGE extension");
    if (!XFixesQueryExtension(display, &fixesEvent, &errorBase))
        fail("the X server has no XFIXES extension");
    int testEvent;
    if (!XTestQueryExtension(display, &testEvent, &errorBase, &major, &minor))
        fail("the X server has no XTEST extension");
    XSetErrorHandler(ignoreErrors);
    // Subscribed before the program exists, so that no window goes unseen.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = now();
    child = fork();
    if (child < 0)
        fail("fork: %s", strerror(errno));
    if (child == 0) {
        close(ConnectionNumber(display));
        if (!freopen("/dev/null", "w", stdout))
            _exit(127);
        execvp(command[0], command);
        fprintf(stderr, "pelvaro-xwatch: cannot run %s: %s\n", command[0], strerror(errno));
        _exit(127);
    }

    pump(start + 30000.0, mapped);
    if (!frame)
        fail("no window was mapped within 30 s");
    const double mapAt = now();
    printf("map_ms %.3f\n", mapAt - start);
    memory("map");
    const double paint = settle(mapAt, 30000.0);
    printf("paint_ms %.3f\n", paint < 0.0 ? -1.0 : paint - start);
    pump(now() + idleMs, NULL);
    memory("idle");
    fflush(stdout);

    if (setup || each) {
        // What a window manager does on a click: the frame takes the keys.
        XSetInputFocus(display, frame, RevertToParent, CurrentTime);
        calm();
    }
    runSteps(setup);
    for (int n = 0; n < times; ++n)
        runSteps(each);
    sharedObjects();

    if (mapsFile) {
        FILE* file = fopen(mapsFile, "w");
        if (!file)
            fail("cannot write %s", mapsFile);
        for (int n = 0; n < libraryCount; ++n)
            fprintf(file, "%s\n", libraries[n]);
        fclose(file);
    }

    kill(child, SIGTERM);
    if (!exitsWithin(child, 2000)) {
        kill(child, SIGKILL);
        waitpid(child, NULL, 0);
    }
    child = 0;
    XCloseDisplay(display);
    return 0;
}
