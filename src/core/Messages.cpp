/*
 * Routes UyariGoster and SorguGoster through one global MessageSeam pointer, falling back to a
 * static stderr writer when none is installed. ScopedMessageSeam saves the raw pointer rather than
 * the resolved seam, so restoring a nullptr brings the fallback back.
 */
#include "core/Messages.h"

#include <cstdio>

namespace {

class StderrMessageSeam final : public MessageSeam {
public:
    void show(const QString &text, int kind) override
    {
        std::fprintf(stderr, "[%d] %s\n", kind, text.toLocal8Bit().constData());
    }
    bool ask(const QString &text) override
    {
        // The fallback answers every question with false and prints that answer beside the
        // question.
        std::fprintf(stderr, "[?] %s -> Hayır\n", text.toLocal8Bit().constData());
        return false;
    }
};

StderrMessageSeam &fallbackSeam()
{
    static StderrMessageSeam seam;
    return seam;
}

MessageSeam *g_seam = nullptr;

} // namespace

MessageSeam::~MessageSeam() = default;

void installMessageSeam(MessageSeam *seam)
{
    g_seam = seam;
}

MessageSeam *messageSeam()
{
    return g_seam ? g_seam : &fallbackSeam();
}

void UyariGoster(const QString &text, int kind)
{
    messageSeam()->show(text, kind);
}

bool SorguGoster(const QString &text)
{
    return messageSeam()->ask(text);
}

void RecordingMessageSeam::show(const QString &text, int kind)
{
    shown.append({text, kind, false});
}

bool RecordingMessageSeam::ask(const QString &text)
{
    shown.append({text, -1, true});
    // Each question takes the next scripted answer; once the script runs out, every further
    // question gets false.
    return answers.isEmpty() ? false : answers.takeFirst();
}

void RecordingMessageSeam::clear()
{
    shown.clear();
    answers.clear();
}

ScopedMessageSeam::ScopedMessageSeam(MessageSeam *seam)
    : m_previous(g_seam)
{
    installMessageSeam(seam);
}

ScopedMessageSeam::~ScopedMessageSeam()
{
    installMessageSeam(m_previous);
}
