// A wall light switch.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/type_registry.h"

namespace velmora {
class MeshRenderer;
}  // namespace velmora

namespace velmora::game {

class br_sc_ibu;

// A wall light switch. It turns its lever, shows its lamp lit or unlit and, for the bathroom (a lamp whose
// name has "mandi"), shows the props that can only be seen in the light. After each use it is locked and
// untagged for a second; a switch used in its "Finish" state stays spent, and the bathroom switch offers
// itself again only in scenarios 0 to 8.
class sc_nyala_lampu : public Behaviour {
    VELMORA_TYPE(sc_nyala_lampu);

public:
    void awake() override;

    VELMORA_METHOD(menyalakan_lampu);
    void menyalakan_lampu();
    VELMORA_METHOD(mematikan_lampu);
    void mematikan_lampu();
    VELMORA_METHOD(munculkan_benda_di_kamar_mandi);
    void munculkan_benda_di_kamar_mandi();
    VELMORA_METHOD(hilangkan_benda_di_kamar_mandi);
    void hilangkan_benda_di_kamar_mandi();
    VELMORA_METHOD(tombol_gerak_dinyalakan);
    void tombol_gerak_dinyalakan();
    VELMORA_METHOD(tombol_gerak_dimatikan);
    void tombol_gerak_dimatikan();
    // Delayed call 1 s after each use: the lock ends.
    VELMORA_METHOD(sekali_ke_false);
    void sekali_ke_false();

    VELMORA_FIELD(bool, nyala) = false;
    bool sekali = false;
    bool finishing = false;
    GameObject* tombolnya = nullptr;
    VELMORA_FIELD(GameObject*, lampunya) = nullptr;
    VELMORA_FIELD(MeshRenderer*, r_lampu_atasnya) = nullptr;
    VELMORA_FIELD(Material*, m_lampu_nyala_terang) = nullptr;
    VELMORA_FIELD(Material*, m_putih) = nullptr;
    VELMORA_FIELD(GameObject*, penghitam_di_kamar_mandi) = nullptr;
    VELMORA_FIELD(GameObject*, lantai_lubang_kamar_mandi) = nullptr;
    VELMORA_FIELD(GameObject*, kloset) = nullptr;
    VELMORA_FIELD(GameObject*, wastafel) = nullptr;
    VELMORA_FIELD(GameObject*, keran) = nullptr;
    VELMORA_FIELD(GameObject*, ember) = nullptr;
    VELMORA_FIELD(GameObject*, ciduk) = nullptr;
    VELMORA_FIELD(GameObject*, jejak_darah_kamar_mandi) = nullptr;
    // Only the bathroom switch needs the mother; the empty room's switch may leave her unset.
    VELMORA_OPTIONAL_FIELD(br_sc_ibu*, br_Sc_Ibu) = nullptr;

private:
    bool lampu_kamar_mandi() const;
    void tampilkan_benda_kamar_mandi(bool terlihat);
};

}  // namespace velmora::game
