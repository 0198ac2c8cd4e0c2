// The numbers of the executable's resources, for the resource script and the program alike.
#ifndef QUARVEL_RESOURCE_IDS_H
#define QUARVEL_RESOURCE_IDS_H

// The program's icon: the first icon group, which Explorer shows for the file.
#define IDI_QUARVEL 1

#endif
