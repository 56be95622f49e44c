// Leaks one block of its own on purpose. Run by ctest in the sanitizer build, it must end with
// LeakSanitizer's report of that block: leaks are checked, and the suppressions let ours through.

struct Forgotten {
    char bytes[4242];
};

// Written through a volatile global so that the block is really allocated and its only pointer lost.
Forgotten* volatile forgotten = nullptr;

int main()
{
    forgotten = new Forgotten{};
    forgotten = nullptr;
    return 0;
}
