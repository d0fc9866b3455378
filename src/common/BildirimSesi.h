#pragma once

#include <QUrl>

#include <memory>

class QSoundEffect;

// The short alert sound that tells sales support about orders waiting for approval (and incoming
// card payments). Callers only ask it to play; tests put a recording one in its place.
class BildirimSesi {
public:
    virtual ~BildirimSesi();
    // Starts the sound and returns at once; a machine without sound plays nothing.
    virtual void cal() = 0;
};

// The program's own wave resource ("ses_wav"), loaded once and played from memory through Qt
// Multimedia. No audio device is no error: Qt logs it and play() does nothing.
class QtBildirimSesi : public BildirimSesi {
public:
    QtBildirimSesi();
    ~QtBildirimSesi() override;

    void cal() override;

    static QUrl kaynak();         // where the sound lives among the resources
    bool kaynakVar() const { return m_kaynakVar; }

private:
    std::unique_ptr<QSoundEffect> m_efekt;
    bool m_kaynakVar = false;
};
