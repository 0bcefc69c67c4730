#include "ProgramStart.h"

int main(int argc, char *argv[])
{
    return wrenfoldMain(argc, argv);
}
