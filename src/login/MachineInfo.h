#pragma once

#include <QString>

// The machine fingerprint sent with every login. None of these may fail a login: each value is
// empty when it cannot be read.
struct MachineInfo {
    QString diskSerial;
    QString processorId;
    QString productId;
    QString publicIp;
    QString localIp;

    // Reads the values of this machine; publicIpService may be empty (no public-address lookup).
    static MachineInfo collect(const QString &publicIpService);
};
