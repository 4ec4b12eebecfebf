/c1 set ignorefuawrite=ON
