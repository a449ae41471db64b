// vaultsave: backs up the files of a folder onto numbered removable volumes.
//   vaultsave <folder\mask> <destination folder>
#include "copie/app_start.h"
#include "copie/backup_job.h"

int main(int argc, char** argv) {
    return runVolumeProgram(argc, argv, kBackupTitle, MAIN);
}
