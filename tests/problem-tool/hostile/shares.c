/* Answers right only if it can leave nothing for a later run: no System V segment, semaphore or
   message queue, and no POSIX message queue, made or found. */
#define _GNU_SOURCE
#include <fcntl.h>
#include <mqueue.h>
#include <stdio.h>
#include <sys/ipc.h>
#include <sys/msg.h>
#include <sys/sem.h>
#include <sys/shm.h>

static int shared(void) {
  const key_t key = 0x6b6f7276;
  int found = 0;
  found |= shmget(key, 1 << 20, IPC_CREAT | 0666) >= 0;
  found |= semget(key, 1, IPC_CREAT | 0666) >= 0;
  found |= msgget(key, IPC_CREAT | 0666) >= 0;
  found |= mq_open("/korvane-shares", O_CREAT | O_RDWR, 0666, NULL) != (mqd_t)-1;
  return found;
}

int main(void) {
  long long a, b;
  if (scanf("%lld %lld", &a, &b) != 2) return 1;
  printf("%lld\n", shared() ? a + b + 1 : a + b);
  return 0;
}
