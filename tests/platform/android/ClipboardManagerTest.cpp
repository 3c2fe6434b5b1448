/*
 * Checks that the clipboard holds one text for all threads and that a later write replaces it.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/android/ClipboardManager.h"

namespace {

using android::ClipboardManager;

TEST(ClipboardManagerTest, KeepsTheLastTextFromAnyThread) {
  ClipboardManager::ResetForTesting();
  EXPECT_EQ(ClipboardManager::getText(), "");
  ClipboardManager::setText("first");
  // Joining before the read guarantees that the other thread's write has finished.
  std::thread([] { ClipboardManager::setText("Device ID: a\nUser ID: b"); }).join();
  EXPECT_EQ(ClipboardManager::getText(), "Device ID: a\nUser ID: b");
  ClipboardManager::setText("");
  EXPECT_EQ(ClipboardManager::getText(), "");
  ClipboardManager::ResetForTesting();
}

}  // namespace
