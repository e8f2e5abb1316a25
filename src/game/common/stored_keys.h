#pragma once

// The eight keys of the store that hold the player's progress and settings. No other keys exist.
namespace velmora::game::keys {
inline constexpr const char* data_awal = "data_awal";
inline constexpr const char* id_skenario = "id_skenario";
inline constexpr const char* id_bahasa = "id_bahasa";
inline constexpr const char* rate_us = "rate_us";
inline constexpr const char* jumlah_iklan_inter = "jumlah_iklan_inter";
inline constexpr const char* mouse_sensitivity = "mouse_sensitivity";
inline constexpr const char* lg_pause = "lg_pause";
inline constexpr const char* ada_suara_di_kamar_mandi = "ada_suara_di_kamar_mandi";
}  // namespace velmora::game::keys
