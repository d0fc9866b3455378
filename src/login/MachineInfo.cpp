/*
 * Fills the login fingerprint from the core utility readers, one call per field.
 */
#include "MachineInfo.h"

#include "core/Utilities.h"

MachineInfo MachineInfo::collect(const QString &publicIpService)
{
    MachineInfo info;
    info.diskSerial = DiskSeriGetir();
    info.processorId = IslemciKimligi();
    info.productId = UrunKimligi();
    // An empty service name means no public-address lookup, and the field stays empty.
    info.publicIp = publicIpService.isEmpty() ? QString() : DisIpGetir(publicIpService);
    info.localIp = YerelIp();
    return info;
}
