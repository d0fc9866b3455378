-- Company database, version 18: the 3D Secure state of the card payments.

-- Beside each receipt it writes, the payment application notes whether the card holder confirmed
-- the payment in the bank's 3D Secure step (1) or paid without it (0). The flag lives beside the
-- receipt, so upgrading an older company database stays repeatable; a receipt from before the
-- flag has no row and its state is unknown. The flag goes with its receipt.
CREATE TABLE IF NOT EXISTS tb_banka_makbuz_3d (
    islem_no  TEXT    NOT NULL PRIMARY KEY REFERENCES tb_banka_makbuz (islem_no) ON DELETE CASCADE,
    is3d      INTEGER NOT NULL CHECK (is3d IN (0, 1))
);
