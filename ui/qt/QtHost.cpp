// placeholder until the peers land
