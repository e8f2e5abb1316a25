// A tray in the medicine room's hatch.

#include "game/interaction/sc_pergerakan_barang.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"

namespace velmora::game {
namespace {

// Where a taken tray sits in front of the nurse's camera.
constexpr glm::vec3 posisi_di_tangan{0.096f, -0.149f, 0.376f};
constexpr glm::vec3 rotasi_di_tangan{-110.0f, 0.0f, -5.0f};

}  // namespace

void sc_pergerakan_barang::start() {
    game_object().set_local_position(Cube_lokasi_nampan->local_position());
}

void sc_pergerakan_barang::update() {
    if (!minta_obat || kena)
        return;
    GameObject& nampan = game_object();
    const float langkah = kecepatan_geser * static_cast<float>(time().delta());
    nampan.set_position(nampan.position() + glm::vec3(0.0f, 0.0f, -langkah));
}

void sc_pergerakan_barang::on_trigger_enter(Collider& other) {
    GameObject& penghenti = other.game_object();
    if (!penghenti.compare_tag("batas"))
        return;
    kena = true;
    game_object().set_tag("benda");
    batas = &penghenti;
    batas->set_tag("Untagged");
}

// The engine keeps a component for the object's life, so "no longer collides" is its body and box
// switched off for good: that also ends every trigger contact the tray had.
void sc_pergerakan_barang::benda_diambil() {
    GameObject& nampan = game_object();
    nampan.set_parent(MainCamera_player);
    nampan.set_local_position(posisi_di_tangan);
    nampan.set_local_euler(rotasi_di_tangan);
    nampan.set_tag("Untagged");
    if (auto* badan = nampan.get_component<RigidBody>())
        badan->set_enabled(false);
    if (auto* kotak = nampan.get_component<BoxCollider>())
        kotak->set_enabled(false);
}

VELMORA_COMPONENT(sc_pergerakan_barang);

}  // namespace velmora::game
