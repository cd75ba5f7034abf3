#pragma once
// Tells a copy installed from the App Store (it carries a store receipt in its bundle) from a
// directly installed one.
namespace scrivo {

class MacosStoreDetector {
 public:
  MacosStoreDetector() = delete;
  // True when the running bundle's Contents directory holds _MASReceipt/receipt. Never raises.
  static bool isFromAppStore();
};

}  // namespace scrivo
