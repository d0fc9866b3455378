#pragma once

// Program-wide flags of the run. GirisYapildi stays false until a login is accepted; while it is
// false, closing the main window ends the program without the exit question. SifreDegistir is set
// when the user logged in with the installation's initial password.
struct ProgramDurumu {
    static inline bool GirisYapildi = false;
    static inline bool SifreDegistir = false;
};
