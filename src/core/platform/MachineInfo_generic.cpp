#include "core/platform/MachineInfo.h"

// Systems without their own implementation report no machine facts; the login passes empty texts.
namespace platform {

QString firstFixedDiskSerial()
{
    return QString();
}

QString processorId()
{
    return QString();
}

QString productId()
{
    return QString();
}

} // namespace platform
