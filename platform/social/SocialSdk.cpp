#include "platform/social/SocialSdk.h"

#include <atomic>

namespace social {
namespace {
std::atomic<bool> g_loggedIn{false};
}

bool SocialSdk::IsLoggedIn() { return g_loggedIn.load(); }
void SocialSdk::SetLoggedIn(bool loggedIn) { g_loggedIn.store(loggedIn); }

}  // namespace social
