#pragma once

#include <QString>

// The few machine facts that need operating-system calls. Each answers empty text when the fact
// cannot be read; callers filter and pass the texts on.
namespace platform {

QString firstFixedDiskSerial();
QString processorId();
QString productId();

} // namespace platform
