#pragma once
// While it lives, files this process writes may grow to at most `bytes`, as a full disk would stop them: a
// write past the limit fails (EFBIG) instead of ending the process, because SIGXFSZ is ignored meanwhile. It
// holds for every user, root too, which a read-only folder does not. `Lift` restores the limit early.

#include <signal.h>
#include <sys/resource.h>

namespace Testing {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : _previousSignal(signal(SIGXFSZ, SIG_IGN)) {
        if (getrlimit(RLIMIT_FSIZE, &_saved) != 0) {
            return;
        }
        rlimit small = _saved;
        small.rlim_cur = bytes;
        _applied = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit() { Lift(); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool Applied() const { return _applied; }
    // Back to the limit before; true when that worked (or nothing was changed).
    bool Lift() {
        bool ok = true;
        if (_applied) {
            ok = setrlimit(RLIMIT_FSIZE, &_saved) == 0;
            _applied = false;
            signal(SIGXFSZ, _previousSignal);
        }
        return ok;
    }

private:
    sighandler_t _previousSignal;
    rlimit _saved{};
    bool _applied = false;
};

}  // namespace Testing
