/*
 * Imports at most the first mebibyte of the file named on the command line, prints the status and
 * the size of the block, and exits with that status.
 */
#include <orvane/xlsx.h>
#include <stdio.h>

int main(int argc, char** argv) {
    static uint8_t workbook[1 << 20];
    FILE* file = argc == 2 ? fopen(argv[1], "rb") : NULL;
    if (!file) return 2;
    FilterParameters params = {.DataSize = (uint32_t)fread(workbook, 1, sizeof workbook, file)};
    fclose(file);

    HGLOBAL block = NULL;
    const OrvaneStatus status = QB_Import(NULL, NULL, workbook, &block, &params);
    printf("status %d, %u bytes of table records\n", status, (unsigned)GlobalSize(block));
    GlobalFree(block);
    return status;
}
