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
public:
    static void describe(TypeBuilder<sc_nyala_lampu>& t);

    void awake() override;

    void menyalakan_lampu();
    void mematikan_lampu();
    void munculkan_benda_di_kamar_mandi();
    void hilangkan_benda_di_kamar_mandi();
    void tombol_gerak_dinyalakan();
    void tombol_gerak_dimatikan();
    // Delayed call 1 s after each use: the lock ends.
    void sekali_ke_false();

    bool nyala = false;
    bool sekali = false;
    bool finishing = false;
    GameObject* tombolnya = nullptr;
    GameObject* lampunya = nullptr;
    MeshRenderer* r_lampu_atasnya = nullptr;
    Material* m_lampu_nyala_terang = nullptr;
    Material* m_putih = nullptr;
    GameObject* penghitam_di_kamar_mandi = nullptr;
    GameObject* lantai_lubang_kamar_mandi = nullptr;
    GameObject* kloset = nullptr;
    GameObject* wastafel = nullptr;
    GameObject* keran = nullptr;
    GameObject* ember = nullptr;
    GameObject* ciduk = nullptr;
    GameObject* jejak_darah_kamar_mandi = nullptr;
    // Only the bathroom switch needs the mother; the empty room's switch may leave her unset.
    br_sc_ibu* br_Sc_Ibu = nullptr;

private:
    bool lampu_kamar_mandi() const;
    void tampilkan_benda_kamar_mandi(bool terlihat);
};

}  // namespace velmora::game
