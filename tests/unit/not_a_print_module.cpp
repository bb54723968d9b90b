// A loadable module without the print module's entry.
extern "C" int not_a_print_module() { return 0; }
