// One thread-local int, reached through __tls_get_addr: its block is made
// for a thread the first time the thread asks for it.
extern "C" __attribute__((visibility("default"))) int* tls_module_value() {
  static thread_local int value = 0;
  return &value;
}
