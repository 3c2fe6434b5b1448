/*
 * Defines the language names as string constants, each spelled exactly like its identifier. They
 * are plain character pointers, so compare them by content, for example through std::string or
 * std::string_view; comparing two pointers with == tests addresses, not text.
 */
#pragma once

namespace engine {

// The device's system language as the engine names it (AppFacts::systemLanguage). "Chinese" is
// the generic value some devices report beside the two scripts.
namespace SystemLanguage {
inline constexpr const char* Arabic = "Arabic";
// Chinese can arrive as any of three values, this one and the two script-specific ones below. A
// check for only one of them misses devices that report another.
inline constexpr const char* Chinese = "Chinese";
inline constexpr const char* ChineseSimplified = "ChineseSimplified";
inline constexpr const char* ChineseTraditional = "ChineseTraditional";
inline constexpr const char* Czech = "Czech";
inline constexpr const char* Dutch = "Dutch";
inline constexpr const char* English = "English";
inline constexpr const char* French = "French";
inline constexpr const char* German = "German";
inline constexpr const char* Hindi = "Hindi";
inline constexpr const char* Hungarian = "Hungarian";
inline constexpr const char* Indonesian = "Indonesian";
inline constexpr const char* Italian = "Italian";
inline constexpr const char* Japanese = "Japanese";
inline constexpr const char* Korean = "Korean";
inline constexpr const char* Polish = "Polish";
inline constexpr const char* Portuguese = "Portuguese";
inline constexpr const char* Romanian = "Romanian";
inline constexpr const char* Russian = "Russian";
inline constexpr const char* Spanish = "Spanish";
inline constexpr const char* Thai = "Thai";
inline constexpr const char* Turkish = "Turkish";
inline constexpr const char* Vietnamese = "Vietnamese";
// A real, non-empty string, so a test for an empty value does not detect it.
inline constexpr const char* Unknown = "Unknown";
}  // namespace SystemLanguage

}  // namespace engine
