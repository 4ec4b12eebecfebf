/c1 set avmode=ON
