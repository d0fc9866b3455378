#pragma once

#include <QList>
#include <QString>

// Kinds of UyariGoster: which icon the message window shows.
enum MesajTuru { Olumlu = 0, Dikkat = 1, Uyari = 2 };

// Every message and yes/no question of the program goes through the installed seam: the widget
// layer installs one that shows the message windows, tests install a recording one.
class MessageSeam {
public:
    virtual ~MessageSeam();
    virtual void show(const QString &text, int kind) = 0;
    virtual bool ask(const QString &text) = 0;
};

// nullptr puts back the fallback, which writes to stderr and answers every question with "no".
void installMessageSeam(MessageSeam *seam);
MessageSeam *messageSeam();

void UyariGoster(const QString &text, int kind);
bool SorguGoster(const QString &text);

// Records what was shown and answers questions from a script. Questions are recorded with
// question = true and kind = -1.
class RecordingMessageSeam : public MessageSeam {
public:
    struct Shown {
        QString text;
        int kind = 0;
        bool question = false;
    };

    QList<Shown> shown;
    QList<bool> answers; // consumed from the front; an empty script answers false

    void show(const QString &text, int kind) override;
    bool ask(const QString &text) override;
    void clear();
};

// Installs a seam for the lifetime of this object and puts the previous one back afterwards.
class ScopedMessageSeam {
public:
    explicit ScopedMessageSeam(MessageSeam *seam);
    ~ScopedMessageSeam();
    ScopedMessageSeam(const ScopedMessageSeam &) = delete;
    ScopedMessageSeam &operator=(const ScopedMessageSeam &) = delete;

private:
    MessageSeam *m_previous;
};
