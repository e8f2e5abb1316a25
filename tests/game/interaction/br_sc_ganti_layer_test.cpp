// Tests of src/game/interaction/br_sc_ganti_layer.h: Moves a fixed list of the empty room's objects onto...

#include "game/interaction/br_sc_ganti_layer.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "support/engine_fixture.h"

namespace velmora::testing {
namespace {

using game::br_sc_ganti_layer;

// Checks that the switcher moves the objects in its list, and no others, onto the barang layer,
// and that a single object can be moved either way by number. The list is filled by hand before
// the scene starts.
class LayerSwitcherTest : public EngineTest {};

TEST_F(LayerSwitcherTest, MovesEveryListedObjectOntoBarangAndNothingElse) {
    Scene& scene = new_scene();
    auto& kasur = scene.create_object("kasur_kosong");
    auto& lemari = scene.create_object("lemari_kosong");
    // Starts on another layer than Default, so the move is shown not to depend on where an object
    // was.
    lemari.set_layer(layers::hantu);
    auto& lain = scene.create_object("kursi");
    auto& switcher = scene.create_object("pengganti_layer").add_component<br_sc_ganti_layer>();
    switcher.barang2x_yg_diganti = {&kasur, &lemari};
    start();
    step();

    switcher.ganti_layernya();
    EXPECT_EQ(kasur.layer(), layers::barang);
    EXPECT_EQ(lemari.layer(), layers::barang);
    EXPECT_EQ(lain.layer(), layers::default_layer);

    // kasur is on barang from the call above, so this shows the way back.
    switcher.ganti_layer(0, &kasur);
    EXPECT_EQ(kasur.layer(), layers::default_layer) << "0 puts an object back on Default";
    switcher.ganti_layer(3, &kasur);
    EXPECT_EQ(kasur.layer(), layers::barang) << "any other number means barang";
}

}  // namespace
}  // namespace velmora::testing
